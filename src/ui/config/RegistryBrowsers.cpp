/*
 * Implements a four-level chain of modal browsers over the registry: categories, the events of a
 * category, the teams of an event, and the players of a team. Each level is a CRegistryBrowser
 * dialog around a CRegistryListBox whose new, edit, delete and open signals call the subclass's
 * handlers. Those handlers edit config_ in place and mirror each change in the list, so list row i
 * is always vector element i. Opening a row runs the next level's browser; the events, teams and
 * players levels hold a BrowserCommit for their parent record and report a child's OK upward
 * through childAccepted.
 */
#include "RegistryBrowsers.h"

#include "EntryDialogs.h"
#include "RegistryListBox.h"

#include "core/base/Prompts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using ConfigEditing::BrowserCommit;
using ConfigEditing::nextLargestId;

namespace {

// Names are appended in vector order, so list row i shows record i.
template <typename Record> QStringList namesOf(const std::vector<Record>& list)
{
    QStringList names;
    for (const Record& record : list)
        names.append(record.name);
    return names;
}

// No bounds check here; callers pass a row already checked with validRow.
template <typename Record> void eraseAt(std::vector<Record>& list, int row)
{
    list.erase(list.begin() + row);
}

bool validRow(int row, std::size_t size)
{
    // A negative row such as -1 (no selection) fails before the cast, which would otherwise wrap
    // it to a huge size_t.
    return row >= 0 && std::size_t(row) < size;
}

// Shows rows of tab-separated fields ("name, tab, number, tab, Skip") in
// columns: each field starts where the widest field before it ends in any row,
// plus a gap, as a list with tab stops shows them.
class TabColumns : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The style draws the background, selection and focus with the text cleared, so the raw
        // tab-joined string is not painted; each field is then drawn at its column start inside
        // the style's text rectangle.
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QStringList fields = item.text.split(QLatin1Char('\t'));
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                               .adjusted(textMargin(item), 0, 0, 0);
        // Starts are recomputed over the whole model for every painted row, so all rows share the
        // same columns.
        const QList<int> starts = columnStarts(*index.model(), item.fontMetrics);
        // The colour group follows the item's state (disabled, active window or inactive window),
        // and selected rows use the highlighted text role.
        const QPalette::ColorGroup group =
            !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                  : QPalette::Inactive;
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(group, (item.state & QStyle::State_Selected)
                                                      ? QPalette::HighlightedText
                                                      : QPalette::Text));
        // This row was among those scanned by columnStarts, so every field index here has a start.
        for (qsizetype i = 0; i < fields.size(); ++i)
            painter->drawText(area.adjusted(starts.value(i), 0, 0, 0),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fields[i]);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        // split always yields at least one field, so size() - 1 and constLast are valid even for
        // empty text.
        const QStringList fields = item.text.split(QLatin1Char('\t'));
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Width is the last field's start plus its text width plus three margins: starts {0, 120,
        // 160}, a 30 px last field and a margin of 3 give 160 + 30 + 9 = 199, kept only if wider
        // than the base hint.
        const int width = columnStarts(*index.model(), item.fontMetrics).value(fields.size() - 1) +
                          item.fontMetrics.horizontalAdvance(fields.constLast()) +
                          3 * textMargin(item);
        size.setWidth(std::max(size.width(), width));
        return size;
    }

    // Where each column starts, counted from the text's left edge.
    static QList<int> columnStarts(const QAbstractItemModel& model, const QFontMetrics& metrics)
    {
        // widest[i] is the widest text of field i across all rows; a row with fewer fields only
        // affects its own columns.
        QList<int> widest;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QStringList fields =
                model.index(row, 0).data().toString().split(QLatin1Char('\t'));
            for (qsizetype i = 0; i < fields.size(); ++i) {
                if (widest.size() <= i)
                    widest.append(0);
                widest[i] = std::max(widest[i], metrics.horizontalAdvance(fields[i]));
            }
        }
        // The gap is two widths of 'M' in the current font, so the spacing scales with the font.
        const int gap = 2 * metrics.horizontalAdvance(QLatin1Char('M'));
        // Each column starts at the previous start plus that column's widest text plus the gap:
        // widths {100, 20, 30} with gap 20 give {0, 120, 160}; the last width is not needed, and
        // an empty model gives {0}.
        QList<int> starts{0};
        for (qsizetype i = 0; i + 1 < widest.size(); ++i)
            starts.append(starts.constLast() + widest[i] + gap);
        return starts;
    }

private:
    static int textMargin(const QStyleOptionViewItem& item)
    {
        const QWidget* widget = item.widget;
        // This is the style's horizontal focus-frame margin plus one pixel, using the application
        // style when the item has no widget.
        return (widget ? widget->style() : QApplication::style())
                   ->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) +
               1;
    }
};

} // namespace

CRegistryBrowser::CRegistryBrowser(const QString& title, CConfig& config, Prompts& prompts,
                                   QWidget* parent)
    : QDialog(parent), config_(config), prompts_(prompts),
      list_(new CRegistryListBox(CRegistryListBox::Shape::List, prompts, this))
{
    setWindowTitle(title);
    // A disabled registry hides the list's buttons and suppresses its context menu.
    list_->setRegistryEnabled(config.enabled);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(460, 320);
}

void CRegistryBrowser::start()
{
    // start runs from each subclass's constructor, after members such as commit_ are set, because
    // the connected handlers and refill use them.
    connect(list_, &CRegistryListBox::newRequested, this, [this] { addRecord(); });
    connect(list_, &CRegistryListBox::editRequested, this, [this](int row) { editRecord(row); });
    connect(list_, &CRegistryListBox::deleteRequested, this,
            [this](int row) { deleteRecord(row); });
    connect(list_, &CRegistryListBox::opened, this, [this](int row) { openRecord(row); });
    refill();
}

// Categories

CCategoriesBrowser::CCategoriesBrowser(CConfig& config, Prompts& prompts, QWidget* parent)
    : CRegistryBrowser(tr("Categories"), config, prompts, parent)
{
    start();
}

void CCategoriesBrowser::refill()
{
    list_->setEntries(namesOf(config_.categories));
}

void CCategoriesBrowser::accept()
{
    // The current row, -1 when nothing is selected, is kept for chosenCategory; the save covers
    // every change made in this dialog and in the browsers it opened.
    chosen_ = list_->currentRow();
    config_.Save();
    QDialog::accept();
}

void CCategoriesBrowser::addRecord()
{
    CNameNoteDialog dialog(tr("New category"), QString(), QString(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CConfigCategory category = CConfig::DefaultCategory(dialog.name());
    category.id = nextLargestId(config_.categories);
    if (!dialog.note().isEmpty())
        category.note = dialog.note();
    config_.categories.push_back(std::move(category));
    // appendEntry also selects the new last row.
    list_->appendEntry(dialog.name());
}

void CCategoriesBrowser::editRecord(int row)
{
    if (!validRow(row, config_.categories.size()))
        return;
    CConfigCategory& category = config_.categories[std::size_t(row)];
    if (!CNameNoteDialog::edit(category, tr("Edit category"), this))
        return;
    list_->replaceEntry(row, category.name);
}

void CCategoriesBrowser::deleteRecord(int row)
{
    if (!validRow(row, config_.categories.size()) ||
        !list_->confirmDelete(config_.categories[std::size_t(row)].name))
        return;
    // The vector and the list are erased at the same row, keeping their indexes aligned.
    eraseAt(config_.categories, row);
    list_->removeEntry(row);
}

void CCategoriesBrowser::openRecord(int row)
{
    if (!validRow(row, config_.categories.size()))
        return;
    CEventsBrowser events(config_, row, prompts_, this);
    RegistryBrowsers::run(events);
    // The list is reloaded from config_ after the events browser closes, and the opened row is
    // selected again.
    refill();
    list_->setCurrentRow(row);
}

// Events of a category

CEventsBrowser::CEventsBrowser(CConfig& config, int category, Prompts& prompts, QWidget* parent)
    : CRegistryBrowser(config.categories[std::size_t(category)].name, config, prompts, parent),
      category_(category), commit_(BrowserCommit<CConfigCategory>::Level::Events,
                                   config.categories[std::size_t(category)])
{
    // category must be a valid index, since the title and commit_ were read from
    // config.categories[category] above; callers check it first.
    start();
}

void CEventsBrowser::refill()
{
    list_->setEntries(namesOf(category().events));
}

void CEventsBrowser::accept()
{
    commit_.accept(config_);
    QDialog::accept();
}

void CEventsBrowser::reject()
{
    // Cancel closes only when commit_.cancel returns true; otherwise the dialog stays open and the
    // list is reloaded from the category as it then stands.
    if (commit_.cancel(config_, category(), prompts_))
        QDialog::reject();
    else
        refill();
}

void CEventsBrowser::addRecord()
{
    CNameNoteDialog dialog(tr("New event"), QString(), QString(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CConfigEvent event = CConfig::DefaultEvent(dialog.name());
    event.id = nextLargestId(category().events);
    if (!dialog.note().isEmpty())
        event.note = dialog.note();
    category().events.push_back(std::move(event));
    list_->appendEntry(dialog.name());
    // A new event goes straight into its teams browser through the last row.
    openRecord(list_->count() - 1);
}

void CEventsBrowser::editRecord(int row)
{
    if (!validRow(row, category().events.size()))
        return;
    CConfigEvent& event = category().events[std::size_t(row)];
    if (!CNameNoteDialog::edit(event, tr("Edit event"), this))
        return;
    list_->replaceEntry(row, event.name);
    // The teams browser opens only after an accepted name/note edit.
    openRecord(row);
}

void CEventsBrowser::deleteRecord(int row)
{
    if (!validRow(row, category().events.size()) ||
        !list_->confirmDelete(category().events[std::size_t(row)].name))
        return;
    eraseAt(category().events, row);
    list_->removeEntry(row);
}

void CEventsBrowser::openRecord(int row)
{
    if (!validRow(row, category().events.size()))
        return;
    CTeamsBrowser teams(config_, category_, row, prompts_, this);
    // childAccepted is reported only when the teams browser ends with OK; either way the row is
    // selected again.
    if (RegistryBrowsers::run(teams))
        commit_.childAccepted();
    list_->setCurrentRow(row);
}

// Teams of an event

CTeamsBrowser::CTeamsBrowser(CConfig& config, int category, int event, Prompts& prompts,
                             QWidget* parent)
    : CRegistryBrowser(config.categories[std::size_t(category)].events[std::size_t(event)].name,
                       config, prompts, parent),
      category_(category), event_(event),
      commit_(BrowserCommit<CConfigEvent>::Level::Teams,
              config.categories[std::size_t(category)].events[std::size_t(event)])
{
    start();
}

void CTeamsBrowser::refill()
{
    list_->setEntries(namesOf(event().teams));
}

void CTeamsBrowser::accept()
{
    commit_.accept(config_);
    QDialog::accept();
}

void CTeamsBrowser::reject()
{
    if (commit_.cancel(config_, event(), prompts_))
        QDialog::reject();
    else
        refill();
}

void CTeamsBrowser::addRecord()
{
    CTeamEntryDialog dialog(tr("New team"), QString(), QString(), QString(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::vector<CConfigTeam>& teams = event().teams;
    CConfigTeam team = CConfig::DefaultTeam(dialog.name());
    team.id = nextLargestId(teams);
    // The dialog's note replaces DefaultTeam's only when non-empty.
    const QString note = dialog.note().isEmpty() ? team.note : dialog.note();
    // editTeam gets the count the vector will have after the append, size() + 1; editRecord passes
    // the current size.
    ConfigEditing::editTeam(team, dialog.name(), dialog.code(), note, int(teams.size()) + 1);
    teams.push_back(std::move(team));
    list_->appendEntry(teams.back().name);
}

void CTeamsBrowser::editRecord(int row)
{
    std::vector<CConfigTeam>& teams = event().teams;
    if (!validRow(row, teams.size()))
        return;
    CConfigTeam& team = teams[std::size_t(row)];
    CTeamEntryDialog dialog(tr("Edit team"), team.name, team.code, team.note, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ConfigEditing::editTeam(team, dialog.name(), dialog.code(), dialog.note(), int(teams.size()));
    list_->replaceEntry(row, team.name);
}

void CTeamsBrowser::deleteRecord(int row)
{
    if (!validRow(row, event().teams.size()) ||
        !list_->confirmDelete(event().teams[std::size_t(row)].name))
        return;
    eraseAt(event().teams, row);
    list_->removeEntry(row);
}

void CTeamsBrowser::openRecord(int row)
{
    if (!validRow(row, event().teams.size()))
        return;
    CPlayersBrowser players(config_, category_, event_, row, prompts_, this);
    if (RegistryBrowsers::run(players))
        commit_.childAccepted();
    list_->setCurrentRow(row);
}

// Players of a team

CPlayersBrowser::CPlayersBrowser(CConfig& config, int category, int event, int team,
                                 Prompts& prompts, QWidget* parent)
    : CRegistryBrowser(config.categories[std::size_t(category)]
                           .events[std::size_t(event)]
                           .teams[std::size_t(team)]
                           .name,
                       config, prompts, parent),
      category_(category), event_(event), team_(team),
      commit_(BrowserCommit<CConfigTeam>::Level::Players, config.categories[std::size_t(category)]
                                                              .events[std::size_t(event)]
                                                              .teams[std::size_t(team)])
{
    // Player rows are tab-separated, so this list gets the TabColumns delegate, parented to the
    // list widget, before start fills it.
    list_->list()->setItemDelegate(new TabColumns(list_->list()));
    start();
}

QString CPlayersBrowser::rowText(const CConfigPlayer& player)
{
    // Produces the format TabColumns lays out: a player named Keeper with number 7 and skip 1
    // gives "Keeper\t7\tSkip"; any other skip value leaves the third field empty.
    return player.name + QLatin1Char('\t') + QString::number(player.number) + QLatin1Char('\t') +
           (player.skip == 1 ? QStringLiteral("Skip") : QString());
}

void CPlayersBrowser::refill()
{
    QStringList rows;
    for (const CConfigPlayer& player : team().players)
        rows.append(rowText(player));
    list_->setEntries(rows);
}

void CPlayersBrowser::accept()
{
    commit_.accept(config_);
    QDialog::accept();
}

void CPlayersBrowser::reject()
{
    // Unlike the events and teams browsers, cancel's result is ignored and the dialog always
    // closes.
    commit_.cancel(config_, team(), prompts_);
    QDialog::reject();
}

void CPlayersBrowser::addRecord()
{
    std::vector<CConfigPlayer>& players = team().players;
    CConfigPlayer player;
    player.id = nextLargestId(players);
    // The proposed number is the player count plus one, capped at 99: 5 players give 6, 120 give
    // 99. Nothing is added if the dialog is cancelled.
    player.number = qint16(std::min<std::size_t>(players.size() + 1, 99));
    CPlayerEntryDialog dialog(tr("New player"), player, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    players.push_back(dialog.player());
    list_->appendEntry(rowText(players.back()));
}

void CPlayersBrowser::editRecord(int row)
{
    std::vector<CConfigPlayer>& players = team().players;
    if (!validRow(row, players.size()))
        return;
    CPlayerEntryDialog dialog(tr("Edit player"), players[std::size_t(row)], this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The stored record is replaced by dialog.player() only on OK.
    players[std::size_t(row)] = dialog.player();
    list_->replaceEntry(row, rowText(players[std::size_t(row)]));
}

void CPlayersBrowser::deleteRecord(int row)
{
    std::vector<CConfigPlayer>& players = team().players;
    if (!validRow(row, players.size()) || !list_->confirmDelete(players[std::size_t(row)].name))
        return;
    eraseAt(players, row);
    list_->removeEntry(row);
}

void CPlayersBrowser::openRecord(int row)
{
    // Players have no further level, so opening a row edits it.
    editRecord(row);
}

namespace RegistryBrowsers {

bool run(QDialog& browser)
{
    // Runs the dialog modally; true only for Accepted.
    return browser.exec() == QDialog::Accepted;
}

bool editMyTeam(CConfig& config, Prompts& prompts, QWidget* parent)
{
    // Without a My Team record nothing opens and false is returned.
    CConfigTeam* team = config.myTeam();
    if (!team)
        return false;
    CTeamEntryDialog dialog(CTeamsBrowser::tr("Edit My Team"), team->name, team->code, team->note,
                            parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ConfigEditing::editTeam(*team, dialog.name(), dialog.code(), dialog.note(),
                            int(config.categories.front().events.front().teams.size()));
    config.Save();
    // The players browser is opened on indexes 0, 0, 0, the first team of the first event of the
    // first category. The registry is saved again afterwards whatever the browser's result, and
    // true is returned once the team dialog was accepted.
    CPlayersBrowser players(config, 0, 0, 0, prompts, parent);
    run(players);
    config.Save();
    return true;
}

} // namespace RegistryBrowsers
