#pragma once
#include <string>

#include "book/records.h"

// How the book's entries are named: in words of the program's language for
// the window, and in fixed words for scripts (the same in every language).
namespace configurator::book {

std::string kindText(::book::EntryKind kind);
std::string outcomeText(::book::Outcome outcome);
// "кабель, /dev/ttyUSB0" or "CSD, +79161234567"; empty when unknown.
std::string wayText(const ::book::Way& way);

// read, write, file-load, file-save, backup
std::string kindWord(::book::EntryKind kind);
// accepted, refused, verified, stored-otherwise, not-read-back; empty for none
std::string outcomeWord(::book::Outcome outcome);
// "cable PORT", "csd NUMBER"; empty when unknown
std::string wayWords(const ::book::Way& way);

}  // namespace configurator::book
