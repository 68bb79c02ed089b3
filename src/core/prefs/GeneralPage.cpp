#include "GeneralPage.h"

#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"

namespace {

constexpr int kLastVariantState = 4; // variant boxes disabled above
constexpr int kSetUpState = 5;       // the variant reaches the game below

const std::array<IntKey, GeneralPage::BoxCount> kKeys{
    Key::Options::StartWizard,     Key::Options::StartSummaryWizard,
    Key::Options::ShowWarning,     Key::Options::ShowMISReminder,
    Key::Options::ShowGuidelines,  Key::Options::AllowBonusPoints,
    Key::Options::Wheelchair,      Key::Options::MixedDoubles,
    Key::Options::SwitchLastStone, Key::Preferences::DisplayStats};

} // namespace

void GeneralPage::setChecked(Box box, bool on)
{
    if (box < 0 || box >= BoxCount)
        return;
    const bool variant = box == Wheelchair || box == MixedDoubles;
    if (variant && !variantEnabled_)
        return;
    checked_[std::size_t(box)] = on;
    if (variant && on)
        checked_[std::size_t(box == Wheelchair ? MixedDoubles : Wheelchair)] = false;
}

void GeneralPage::load(const PreferencesTarget& target)
{
    // The wizard's 2 marks the first run, not a ticked box; the other
    // switches are on as their readers take them, for any value but 0.
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const int value = Settings::read(kKeys[i]);
        checked_[i] = i == StartWizard ? value == 1 : value != 0;
    }
    variantEnabled_ =
        !target.document || target.document->game().GameState <= kLastVariantState;
}

void GeneralPage::write()
{
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        Settings::write(kKeys[i], checked_[i] ? 1 : 0);
}

void GeneralPage::apply(const PreferencesTarget& target)
{
    if (CTALVStatsDoc* doc = target.document) {
        doc->ShowGuidelines = isChecked(ShowGuidelines) ? 1 : 0;
        CGame& game = doc->game();
        const int mixedDoubles = isChecked(MixedDoubles) ? 1 : 0;
        if (game.GameState < kSetUpState && game.MixedDoubles != mixedDoubles) {
            // A game not yet set up starts again under the new variant, as a
            // new game would; it keeps its observer and its state.
            GameObserver* observer = game.Observer;
            const qint32 state = game.GameState;
            game = CGame();
            game.Observer = observer;
            game.GameState = state;
            doc->SetModifiedFlag();
        }
        Q_EMIT doc->viewsToRefresh();
    }
    if (ShotEntryController* form = target.form) {
        form->setSwitchLastStone(isChecked(SwitchLastStone));
        form->setAllowBonusPoints(isChecked(AllowBonusPoints));
        form->AdjustWheelchair();
    }
}
