#pragma once

#include "PreferencesPage.h"

#include <array>

// The General page: ten switches of the game's course and the form.
class GeneralPage : public PreferencesPage
{
public:
    enum Box
    {
        StartWizard,
        StartSummaryWizard,
        ShowWarning,
        ShowMISReminder,
        ShowGuidelines,
        AllowBonusPoints,
        Wheelchair,
        MixedDoubles,
        SwitchLastStone,
        DisplayStats,
        BoxCount
    };

    bool isChecked(Box box) const { return checked_[std::size_t(box)]; }
    // Wheelchair and MixedDoubles exclude each other: ticking one clears the
    // other. A variant box that is disabled does not change.
    void setChecked(Box box, bool on);
    // The variant boxes are disabled once the game is past state 4.
    bool variantEnabled() const { return variantEnabled_; }

    void load(const PreferencesTarget& target) override;
    void write() override;
    void apply(const PreferencesTarget& target) override;

private:
    std::array<bool, BoxCount> checked_{};
    bool variantEnabled_ = true;
};
