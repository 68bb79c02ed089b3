/*
 * Builds and drives the Configuration menu. The menu is cleared and refilled from the registry
 * (CConfig) and the active document each time it is about to show. Each action carries a command
 * number that run dispatches to one of several handlers: the events browser, the new or delete
 * category flow, the My Team editor, or export and import. Category actions are numbered from
 * FirstCategoryCommand by their index in config_.categories, so the numbering follows the vector's
 * order as it was when the menu was built. New and deleted categories are saved through
 * CConfig::Save at once.
 */
#include "ConfigMenu.h"

#include "EntryDialogs.h"
#include "ExchangeCommands.h"
#include "RegistryBrowsers.h"
#include "RegistryListBox.h"

#include "core/base/Prompts.h"
#include "core/config/ConfigEditing.h"
#include "core/files/Document.h"
#include "ui/base/MnemonicText.h"

#include <QMenu>
#include <QMenuBar>

namespace {
// refresh enables New category only while the active document's game().GameState is below this
// value.
constexpr int FirstStartedState = 6;
}

// The QObject parent is the menu, so this controller is destroyed with it; an empty activeDocument
// is treated as having no game.
ConfigMenu::ConfigMenu(QMenu* menu, CConfig& config, Prompts& prompts,
                       ActiveDocument activeDocument, QWidget* window)
    : QObject(menu), menu_(menu), config_(config), prompts_(prompts),
      activeDocument_(std::move(activeDocument)), window_(window)
{
    // Rebuilding on aboutToShow keeps captions and enabled states in step with registry changes
    // made since the last opening; the immediate refresh gives the menu its actions before it is
    // first opened.
    connect(menu_, &QMenu::aboutToShow, this, &ConfigMenu::refresh);
    refresh();
}

ConfigMenu* ConfigMenu::addTo(QMenuBar* bar, QMenu* after, CConfig& config, Prompts& prompts,
                              ActiveDocument activeDocument, QWidget* window)
{
    auto* menu = new QMenu(tr("&Configuration"), bar);
    menu->setObjectName(QStringLiteral("configurationMenu"));
    const QList<QAction*> actions = bar->actions();
    // at is -1 when after is null or its menu action is not on the bar. Example: bar [File, Edit,
    // View] with after = Edit gives at = 1, so the menu goes before View; with after = View, at +
    // 1 equals the size 3 and the menu is appended.
    const qsizetype at = after ? actions.indexOf(after->menuAction()) : -1;
    if (at >= 0 && at + 1 < actions.size())
        bar->insertMenu(actions.at(at + 1), menu);
    else
        bar->addMenu(menu);
    // The controller is parented to the new menu, which the bar owns.
    return new ConfigMenu(menu, config, prompts, std::move(activeDocument), window);
}

void ConfigMenu::refresh()
{
    // clear drops the previous build's actions, so nothing accumulates across openings.
    menu_->clear();
    const CTALVStatsDoc* doc = activeDocument_ ? activeDocument_() : nullptr;
    const bool registry = config_.enabled;
    // The command is captured by value and also stored as the action's data, so each action keeps
    // its own number.
    const auto add = [this](int command, const QString& caption, bool enabled) {
        QAction* action = menu_->addAction(caption, this, [this, command] { run(command); });
        action->setData(command);
        action->setEnabled(enabled);
        return action;
    };
    // Only the first CategoryCommands categories get entries, as that is the range of reserved
    // command numbers; with 30 categories, items 0..21 are listed.
    const std::size_t shown = std::min<std::size_t>(config_.categories.size(), CategoryCommands);
    for (std::size_t i = 0; i < shown; ++i) {
        add(FirstCategoryCommand + int(i), MnemonicText::literal(config_.categories[i].name),
            registry);
    }
    if (shown > 0)
        menu_->addSeparator();
    // doc is null when there is no callback or it returns none, which leaves New category
    // disabled.
    add(NewCategoryCommand, tr("&New category…"),
        registry && !config_.categories.empty() && doc &&
            doc->game().GameState < FirstStartedState);
    add(DeleteCategoryCommand, tr("&Delete category…"), registry && !config_.categories.empty());
    add(EditMyTeamCommand, tr("Edit &My Team…"), registry && config_.myTeam() != nullptr);
    menu_->addSeparator();
    // Export and Import stay enabled even with the registry off.
    add(ExportCommand, tr("&Export…"), true);
    add(ImportCommand, tr("&Import…"), true);
}

void ConfigMenu::run(int command)
{
    // A category command maps back to its index by subtraction: FirstCategoryCommand + 3 opens
    // category 3. Unknown numbers do nothing.
    if (command >= FirstCategoryCommand && command < FirstCategoryCommand + CategoryCommands)
        openEvents(command - FirstCategoryCommand);
    else if (command == NewCategoryCommand)
        newCategory();
    else if (command == DeleteCategoryCommand)
        deleteCategory();
    else if (command == EditMyTeamCommand)
        RegistryBrowsers::editMyTeam(config_, prompts_, window_);
    else if (command == ExportCommand)
        ExchangeCommands::exportCategory(config_, gameCategory(), prompts_);
    else if (command == ImportCommand)
        ExchangeCommands::importCategory(config_, prompts_, window_);
}

int ConfigMenu::gameCategory() const
{
    // The game's competition category is the one to pass on; My Team's game
    // or a game without one leave the choice to the export (the first).
    const CTALVStatsDoc* doc = activeDocument_ ? activeDocument_() : nullptr;
    // Competition.Id is used directly as a category index: with three categories, Id 2 gives 2 and
    // Id 5 gives -1; the registry being disabled also gives -1.
    const int id = doc ? doc->fields().Competition.Id : -1;
    return config_.enabled && id >= 0 && std::size_t(id) < config_.categories.size() ? id : -1;
}

void ConfigMenu::openEvents(int category)
{
    // run can be called with any command, so indexes outside the vector are ignored.
    if (category < 0 || std::size_t(category) >= config_.categories.size())
        return;
    CEventsBrowser browser(config_, category, prompts_, window_);
    RegistryBrowsers::run(browser);
}

void ConfigMenu::newCategory()
{
    CNameNoteDialog dialog(tr("New category"), QString(), QString(), window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CConfigCategory category = CConfig::DefaultCategory(dialog.name());
    // The id comes from nextLargestId over existing categories, independent of the vector
    // position.
    category.id = ConfigEditing::nextLargestId(config_.categories);
    // An empty note keeps whatever DefaultCategory set.
    if (!dialog.note().isEmpty())
        category.note = dialog.note();
    config_.categories.push_back(std::move(category));
    config_.Save();
    // The new category was appended, so its index is the last one.
    openEvents(int(config_.categories.size()) - 1);
}

void ConfigMenu::deleteCategory()
{
    CCategoriesBrowser browser(config_, prompts_, window_);
    // The categories browser serves as a picker; its accept has already stored the row and saved.
    if (!RegistryBrowsers::run(browser))
        return;
    const int chosen = browser.chosenCategory();
    // The row is rechecked because the browser may add or delete categories before OK; -1 (no
    // selection) or a declined confirmation deletes nothing.
    if (chosen < 0 || std::size_t(chosen) >= config_.categories.size() ||
        !browser.listBox()->confirmDelete(config_.categories[std::size_t(chosen)].name))
        return;
    // Erasing shifts later categories down one, so their command numbers change on the next
    // refresh.
    config_.categories.erase(config_.categories.begin() + chosen);
    config_.Save();
}
