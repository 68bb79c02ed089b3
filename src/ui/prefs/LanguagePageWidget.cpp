/*
 * Builds the Language tab with two group boxes, one for the program and one for the guidelines,
 * each holding one radio button per language choice. The buttons are kept in a table indexed by
 * group and choice. A user's click goes straight to page_.select. showValues copies the page's
 * selection and availability back onto the buttons once the page has loaded.
 */
#include "LanguagePageWidget.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Each language is named in its own language, the same in every translation.
const std::array<QString, LanguagePage::ChoiceCount>& languageNames()
{
    // The entries are indexed by choice number, so their order must match the order of
    // LanguagePage's choices.
    static const std::array<QString, LanguagePage::ChoiceCount> names{
        QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Fran\u00e7ais"),
        QStringLiteral("Italiano")};
    return names;
}

} // namespace

LanguagePageWidget::LanguagePageWidget(LanguagePage& page, QWidget* parent)
    : QWidget(parent), page_(page)
{
    const std::array<QString, LanguagePage::GroupCount> titles{tr("Language of the &program"),
                                                               tr("Language of the &guidelines")};
    auto* layout = new QVBoxLayout(this);
    for (int g = 0; g < LanguagePage::GroupCount; ++g) {
        const auto group = LanguagePage::Group(g);
        auto* box = new QGroupBox(titles[std::size_t(g)], this);
        // Screen readers get the title without the mnemonic sign, so "Language of the &program" is
        // read as "Language of the program".
        box->setAccessibleName(QString(titles[std::size_t(g)]).remove(QLatin1Char('&')));
        groups_[std::size_t(g)] = box;
        auto* boxLayout = new QVBoxLayout(box);
        // Each box gets its own button group, so picking a program language never clears the
        // guidelines choice.
        auto* exclusive = new QButtonGroup(box);
        for (int choice = 0; choice < LanguagePage::ChoiceCount; ++choice) {
            const QString& name = languageNames()[std::size_t(choice)];
            auto* radio = new QRadioButton(name, box);
            radio->setAccessibleName(name);
            exclusive->addButton(radio, choice);
            boxLayout->addWidget(radio);
            buttons_[std::size_t(g)][std::size_t(choice)] = radio;
            // The connection uses clicked, not toggled, so only user action reaches the page; the
            // setChecked calls in showValues do not write back.
            connect(radio, &QRadioButton::clicked, this,
                    [this, group, choice] { page_.select(group, choice); });
        }
        layout->addWidget(box);
    }
    layout->addStretch();
}

void LanguagePageWidget::showValues()
{
    for (int g = 0; g < LanguagePage::GroupCount; ++g) {
        const auto group = LanguagePage::Group(g);
        const int selected = page_.selected(group);
        auto& row = buttons_[std::size_t(g)];
        // A stored code none of the four stands for leaves every button clear.
        row[0]->group()->setExclusive(false);
        for (int choice = 0; choice < LanguagePage::ChoiceCount; ++choice) {
            QRadioButton* radio = row[std::size_t(choice)];
            // Availability and selection are set independently, so a selected choice whose button
            // is disabled still shows as checked.
            radio->setEnabled(page_.isAvailable(group, choice));
            radio->setChecked(choice == selected);
        }
        // Exclusivity is restored so that user clicks switch between choices again.
        row[0]->group()->setExclusive(true);
    }
}

// The Language slot sorts this tab last in the dialog.
PreferencesTab LanguagePageWidget::makeTab()
{
    return makePreferencesTab<LanguagePageWidget, LanguagePage>(PreferencesSlot::Language,
                                                                tr("Language"));
}
