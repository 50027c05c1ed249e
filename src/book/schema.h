#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "book/database.h"

// The book's tables and how a book of an older version is brought up to
// this one. The version is SQLite's user_version; each step runs in a
// transaction of its own, so a step cut short leaves the book at the
// version before it.
namespace book {

// Owners' numbers in a configuration file's bytes, blank-separated, for the
// search.
using NumbersIn = std::function<std::string(std::string_view configuration)>;

inline constexpr int SchemaVersion = 2;

// Brings the book from its version up to `upTo` (SchemaVersion unless a
// test keeps an older one). Raises platform::Error for a book of a newer
// version than this program knows: it is left as it is.
void migrate(Database& db, const NumbersIn& numbersIn, int upTo = SchemaVersion);

int schemaVersion(Database& db);

// A stable digest of a configuration's bytes, to keep each once a panel.
std::string digestOf(std::string_view bytes);

}  // namespace book
