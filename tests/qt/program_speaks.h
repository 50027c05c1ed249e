#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/language.h"
#include "qt/translations.h"
#include "qt_app.h"

// A program's translation installed for as long as a test needs it; the
// programs speak Russian again after it.
class ProgramSpeaks {
public:
    ProgramSpeaks(platform::Language language, const char* program) : program_(program)
    {
        qtApp();
        EXPECT_TRUE(qt::installProgramTexts(language, program));
    }
    ~ProgramSpeaks() { qt::installProgramTexts(platform::Language::Russian, program_); }
    ProgramSpeaks(const ProgramSpeaks&) = delete;
    ProgramSpeaks& operator=(const ProgramSpeaks&) = delete;

private:
    const char* program_;
};

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
