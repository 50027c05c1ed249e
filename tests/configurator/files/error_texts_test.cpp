/*
 * Checks that failures raised by file, number, grid, list and port code arrive as platform::Error
 * carrying a table number and a Russian description. It also checks that withConfigExtension adds
 * ".cfq" only to a new name that has no extension. Each error case runs a lambda that must throw,
 * then compares number() and description(); a case that returns normally is recorded as a failure.
 */
#include <gtest/gtest.h>

#include <functional>

#include "configurator/files/config_commands.h"
#include "files/file_io.h"
#include "ui/number_text.h"
#include "platform/error.h"
#include "platform/port_settings.h"
#include "platform/regular_file.h"
#include "support/work_folder.h"
#include "ui/grid.h"
#include "ui/list.h"

namespace error_texts_test {

// The errors a user meets in message boxes carry Russian descriptions with
// the numbers of the error table.
TEST(ErrorTexts, WhatTheUserIsShownIsRussian)
{
    support::WorkFolder folder;
    std::filesystem::create_directory("folder");
    ui::ControlRow gridDesign;
    gridDesign.kind = ui::Kind::Grid;
    // A 2 by 2 grid, so cell(5, 0) lies outside it.
    gridDesign.rows = gridDesign.cols = 2;
    ui::Grid grid(gridDesign);
    ui::ControlRow listDesign;
    listDesign.kind = ui::Kind::List;
    ui::List list(listDesign);

    struct Case {
        const char* what;
        std::function<void()> fail;
        int number;
        std::string description;
    };
    // Number 380 appears twice, for the list index and the port settings; only the descriptions
    // tell those two apart.
    const Case cases[] = {
        {"missing file", [] { platform::readRegularFile("missing.cfq", 100); }, 53, "Файл не найден: missing.cfq"},
        {"folder read as a file", [] { platform::readRegularFile("folder", 100); }, 75,
         "Это папка, а не файл: folder"},
        {"save into a missing folder", [] { files::replaceFile("no/such/x.cfq", "x", files::Readers::OwnerOnly); }, 76,
         "Путь не найден: no/such/x.cfq"},
        {"not a number", [] { ui::number_text::toInt16("x"); }, 13, "Несоответствие типа"},
        {"too large a number", [] { ui::number_text::toInt16("99999"); }, 6, "Переполнение"},
        {"cell outside the grid", [&] { grid.cell(5, 0); }, 381, "Индекс вне допустимого диапазона"},
        {"entry that does not exist", [&] { list.setListIndex(3); }, 380, "Недопустимое значение свойства"},
        {"settings of the port", [] { platform::PortSettings::parse("9600"); }, 380,
         "Неверные параметры порта \"9600\": нужны четыре значения через запятую (нужны скорость, четность, "
         "биты данных и стоповые биты, например 9600,n,8,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.fail();
            // Reached only if fail() returned; an error of any other type is not caught here and
            // fails the test.
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), c.description);
        }
    }
    // A number without a text of its own still reads Russian.
    EXPECT_EQ(platform::describe(12345), "Ошибка 12345");
}

TEST(ConfigExtension, IsAddedOnlyToANewNameWithoutOne)
{
    struct Case {
        const char* typed;
        const char* saved;
    };
    // Cases: a trailing dot is not doubled, any existing extension is kept, a dot in a folder name
    // does not count, a name starting with a dot still gets ".cfq", and paths that already exist
    // as something other than a file keep their names.
    const Case cases[] = {
        {"/home/u/saved1", "/home/u/saved1.cfq"},
        {"saved1", "saved1.cfq"},
        {"saved1.", "saved1.cfq"},
        {"/home/u/saved1.cfq", "/home/u/saved1.cfq"},
        {"/home/u/backup.txt", "/home/u/backup.txt"},
        {"/home/u.v/saved1", "/home/u.v/saved1.cfq"},
        {"/home/u/.hidden", "/home/u/.hidden.cfq"},
        // A name that stands for something is kept: what is there is
        // replaced, or refused when it is no file.
        {"/dev/null", "/dev/null"},
        {"/tmp", "/tmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(configurator::files::withConfigExtension(c.typed), c.saved) << c.typed;
}

}  // namespace error_texts_test
