#pragma once

#include "PreferencesPage.h"

#include <QString>

#include <array>

// The Language page: the language of the program's texts and the language of
// the guidelines, each one of four codes. A choice is available only when its
// file is in the program folder.
class LanguagePage : public PreferencesPage
{
public:
    enum Group
    {
        Interface,
        Guidelines,
        GroupCount
    };
    static constexpr int ChoiceCount = 4;

    // ENG, GER, FRA, ITA.
    static QString code(int choice);

    // The file the choice needs: the language module or the guideline file.
    static bool fileExists(Group group, int choice);

    bool isAvailable(Group group, int choice) const;
    // The chosen language: -1 when the stored code is none of the four.
    int selected(Group group) const;
    // An unavailable or unknown choice changes nothing.
    void select(Group group, int choice);

    void load(const PreferencesTarget& target) override;
    // Writes a code only when its choice differs from the one loaded, so a
    // stored value none of the four stands for is kept unless a choice is made.
    void write() override;
    // A changed program language loads its language module; the guidelines
    // of the game are loaded again and its form takes their headings.
    void apply(const PreferencesTarget& target) override;

private:
    std::array<std::array<bool, ChoiceCount>, GroupCount> available_{};
    std::array<int, GroupCount> selected_{-1, -1};
    std::array<int, GroupCount> applied_{-1, -1};
};
