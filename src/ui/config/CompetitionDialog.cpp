/*
 * A setup page for the event, session, sheet, city, number of ends, date and start time of a game
 * and, for mixed doubles, the stone A position. Events belong to the category named by the
 * document's competition Id, so the event list uses the registry only when that category exists.
 * Sessions and sheets are flat lists in config_. Registry edits made through the list boxes are
 * saved to the configuration at once, while load and confirm move the other values between the
 * widgets and the document; confirm also writes them to the most-recently-used settings.
 */
#include "CompetitionDialog.h"

#include "EntryDialogs.h"
#include "RegistryListBox.h"

#include "core/base/SettingsKeys.h"
#include "core/config/ConfigEditing.h"
#include "core/files/Document.h"
#include "core/timing/GameTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimeEdit>

#include <algorithm>
#include <cmath>

namespace {

// The stone A setting maps onto the slider as setting = 1830 + position × 3.2, so positions 0, 100
// and 200 give 1830, 2150 and 2470.
constexpr int StoneABase = 1830;
constexpr double StoneAScale = 3.2;
// The ends box offers the items 1 to 19.
constexpr int MostRegularEnds = 19;
// Game states up to this one count as still being set up: only then is the stone A slider enabled
// and are the team timers refilled.
constexpr int LastSetUpState = 5;

template <typename Record> QStringList namesOf(const std::vector<Record>& list)
{
    QStringList names;
    for (const Record& record : list)
        names.append(record.name);
    return names;
}

// The chosen entry as the document holds it; with the registry a negative
// choice counts as the first entry, a typed text keeps its place in the list
// offered (-1 when it is not there).
CIDString chosen(const CRegistryListBox& box)
{
    CIDString value;
    if (box.registryEnabled()) {
        const int row = box.count() == 0 ? -1 : std::max(box.currentRow(), 0);
        value.Id = qint16(row);
        value.Text = row >= 0 ? box.entries().at(row) : QString();
    } else {
        value.Text = box.currentText();
        value.Id = SetupNames::idOf(box.entries(), value.Text);
    }
    return value;
}

void select(CRegistryListBox& box, const CIDString& value)
{
    // Without the registry, only the text is restored. With the registry, a stored Id out of
    // range, such as after entries were deleted, selects the first row, or no row when the list is
    // empty.
    if (!box.registryEnabled())
        box.setCurrentText(value.Text);
    else if (value.Id >= 0 && value.Id < box.count())
        box.setCurrentRow(value.Id);
    else
        box.setCurrentRow(box.count() > 0 ? 0 : -1);
}

} // namespace

CCompetitionDialog::CCompetitionDialog(CTALVStatsDoc& doc, CConfig& config, Prompts& prompts,
                                       QWidget* parent)
    : CSetupPage(doc, config, prompts, parent),
      event_(new CRegistryListBox(CRegistryListBox::Shape::DropList, prompts, this)),
      session_(new CRegistryListBox(CRegistryListBox::Shape::DropList, prompts, this)),
      sheet_(new CRegistryListBox(CRegistryListBox::Shape::DropList, prompts, this)),
      city_(new QLineEdit(this)), ends_(new QComboBox(this)), date_(new QDateEdit(this)),
      time_(new QTimeEdit(this)),
      switchLastStone_(new QCheckBox(tr("Ask before the &last stone switches"), this)),
      stoneALabel_(new QLabel(tr("Stone &A position:"), this)),
      stoneA_(new QSlider(Qt::Horizontal, this)), stoneAValue_(new QLabel(this))
{
    setTitle(tr("Competition"));
    setSubTitle(tr("Event, session, sheet, place and time of the game."));
    event_->setObjectName(QStringLiteral("event"));
    session_->setObjectName(QStringLiteral("session"));
    sheet_->setObjectName(QStringLiteral("sheet"));
    city_->setObjectName(QStringLiteral("city"));
    ends_->setObjectName(QStringLiteral("ends"));
    date_->setObjectName(QStringLiteral("date"));
    time_->setObjectName(QStringLiteral("time"));
    switchLastStone_->setObjectName(QStringLiteral("switchLastStone"));
    stoneA_->setObjectName(QStringLiteral("stoneA"));
    // load and confirm move the combo index itself into and out of TotalEnds, so TotalEnds 7
    // selects the item showing "8".
    for (int ends = 1; ends <= MostRegularEnds; ++ends)
        ends_->addItem(QString::number(ends));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    time_->setDisplayFormat(QStringLiteral("HH:mm"));
    // The slider runs from 0 to 200 with 100 in the middle. The label beside it shows position −
    // 100 as a signed percent: for example, 130 shows "+30%".
    stoneA_->setRange(0, 200);
    stoneALabel_->setBuddy(stoneA_);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Event:"), event_);
    form->addRow(tr("Se&ssion:"), session_);
    form->addRow(tr("S&heet:"), sheet_);
    form->addRow(tr("&City:"), city_);
    form->addRow(tr("N&umber of ends:"), ends_);
    auto* when = new QHBoxLayout;
    when->addWidget(date_, 1);
    when->addWidget(time_);
    auto* whenLabel = new QLabel(tr("&Date and start:"), this);
    whenLabel->setBuddy(date_);
    form->addRow(whenLabel, when);
    form->addRow(QString(), switchLastStone_);
    auto* stoneRow = new QHBoxLayout;
    stoneRow->addWidget(stoneA_, 1);
    stoneRow->addWidget(stoneAValue_);
    form->addRow(stoneALabel_, stoneRow);

    connect(stoneA_, &QSlider::valueChanged, this, [this](int position) {
        stoneAValue_->setText(QString::asprintf("%+i%%", position - 100));
    });
    // The switch is a setting of its own: written at once.
    connect(switchLastStone_, &QCheckBox::toggled, this,
            [](bool on) { Settings::write(Key::Options::SwitchLastStone, on ? 1 : 0); });
    // The handlers keep references to these vectors inside config, so config must outlive the
    // page.
    connectFlatList(session_, config.sessions, tr("session"));
    connectFlatList(sheet_, config.sheets, tr("sheet"));
    connectEvents();
}

int CCompetitionDialog::sliderOfStoneA(int stoneA)
{
    // This is the inverse of stoneAOfSlider, since 0.3125 is 1/3.2. A setting of 2150 gives 320 ×
    // 0.3125 = 100. The int cast truncates, so 2153 still gives 100, and settings outside
    // 1830..2470 clamp to 0 or 200.
    return std::clamp(int((stoneA - StoneABase) * 0.3125), 0, 200);
}

int CCompetitionDialog::stoneAOfSlider(int position)
{
    // The result is truncated: position 1 gives 1830 + 3 = 1833.
    return StoneABase + int(position * StoneAScale);
}

// Events are held per category. This returns the category named by the document's competition Id,
// or null without the registry or when that Id is negative or past the last category.
CConfigCategory* CCompetitionDialog::category()
{
    const qint16 id = doc_.fields().Competition.Id;
    if (!config_.enabled || id < 0 || std::size_t(id) >= config_.categories.size())
        return nullptr;
    return &config_.categories[std::size_t(id)];
}

void CCompetitionDialog::connectFlatList(CRegistryListBox* box, std::vector<CConfigBase>& list,
                                         const QString& what)
{
    // A new entry's id is derived from the position it takes at the end of the box, which matches
    // its place in the list only while the box and the list hold the same rows.
    connect(box, &CRegistryListBox::newRequested, this, [this, box, &list, what] {
        CNameNoteDialog dialog(tr("New %1").arg(what), QString(), QString(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        CConfigBase record;
        record.id = ConfigEditing::positionId(std::size_t(box->count()));
        record.name = dialog.name();
        record.note = dialog.note();
        list.push_back(record);
        config_.Save();
        box->appendEntry(record.name);
    });
    connect(box, &CRegistryListBox::editRequested, this, [this, box, &list, what](int row) {
        if (row < 0 || std::size_t(row) >= list.size())
            return;
        CConfigBase& record = list[std::size_t(row)];
        if (!CNameNoteDialog::edit(record, tr("Edit %1").arg(what), this))
            return;
        config_.Save();
        box->replaceEntry(row, record.name);
    });
    // The entry is erased from the list and from the box alike, so that the later rows still
    // match.
    connect(box, &CRegistryListBox::deleteRequested, this, [this, box, &list](int row) {
        if (row < 0 || std::size_t(row) >= list.size() ||
            !box->confirmDelete(list[std::size_t(row)].name))
            return;
        list.erase(list.begin() + row);
        config_.Save();
        box->removeEntry(row);
    });
}

// Each handler looks up the owning category when it runs. Without one (no registry, or no category
// chosen), adding, editing and deleting events do nothing.
void CCompetitionDialog::connectEvents()
{
    connect(event_, &CRegistryListBox::newRequested, this, [this] {
        CConfigCategory* owner = category();
        if (!owner)
            return;
        CNameNoteDialog dialog(tr("New event"), QString(), QString(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // A bare event: its teams are added on the team page.
        CConfigEvent event;
        event.id = ConfigEditing::positionId(std::size_t(event_->count()));
        event.name = dialog.name();
        event.note = dialog.note();
        owner->events.push_back(event);
        config_.Save();
        event_->appendEntry(event.name);
    });
    connect(event_, &CRegistryListBox::editRequested, this, [this](int row) {
        CConfigCategory* owner = category();
        if (!owner || row < 0 || std::size_t(row) >= owner->events.size())
            return;
        CConfigEvent& event = owner->events[std::size_t(row)];
        if (!CNameNoteDialog::edit(event, tr("Edit event"), this))
            return;
        config_.Save();
        event_->replaceEntry(row, event.name);
    });
    connect(event_, &CRegistryListBox::deleteRequested, this, [this](int row) {
        CConfigCategory* owner = category();
        if (!owner || row < 0 || std::size_t(row) >= owner->events.size() ||
            !event_->confirmDelete(owner->events[std::size_t(row)].name))
            return;
        owner->events.erase(owner->events.begin() + row);
        config_.Save();
        event_->removeEntry(row);
    });
}

void CCompetitionDialog::load()
{
    const DocumentFields& fields = doc_.fields();
    const CGame& game = doc_.game();
    CConfigCategory* owner = category();
    // Events use the registry only when a category is chosen; otherwise the fixed names are
    // offered and the choice is kept by its text.
    event_->setRegistryEnabled(owner != nullptr);
    event_->setEntries(owner ? namesOf(owner->events) : SetupNames::events());
    session_->setRegistryEnabled(config_.enabled);
    session_->setEntries(config_.enabled ? namesOf(config_.sessions) : SetupNames::sessions());
    sheet_->setRegistryEnabled(config_.enabled);
    sheet_->setEntries(config_.enabled ? namesOf(config_.sheets) : SetupNames::sheets());
    select(*event_, fields.Event);
    select(*session_, fields.Session);
    select(*sheet_, fields.Sheet);
    city_->setText(fields.City);
    // A TotalEnds outside 0..18 is clamped into the box.
    ends_->setCurrentIndex(std::clamp(game.TotalEnds, 0, MostRegularEnds - 1));
    const QDateTime when = fields.GameDate.toDateTime();
    // An invalid stored date gives today's date at 00:00.
    date_->setDate(when.isValid() ? when.date() : QDate::currentDate());
    time_->setTime(when.isValid() ? when.time() : QTime(0, 0));
    {
        // Blocked so that filling the box does not write the setting again through the toggled
        // handler.
        const QSignalBlocker blocker(switchLastStone_);
        switchLastStone_->setChecked(Settings::read(Key::Options::SwitchLastStone) != 0);
    }
    const bool mixedDoubles = game.isMixedDoubles();
    stoneALabel_->setVisible(mixedDoubles);
    stoneA_->setVisible(mixedDoubles);
    stoneAValue_->setVisible(mixedDoubles);
    // Once the game is past setting up, the stone A position can no longer be changed.
    stoneA_->setEnabled(game.GameState <= LastSetUpState);
    // The position comes from the setting, not from the document. The label is set here because
    // setValue emits nothing when the value is unchanged.
    stoneA_->setValue(sliderOfStoneA(Settings::read(Key::Options::MixedDoubles_StoneA)));
    stoneAValue_->setText(QString::asprintf("%+i%%", stoneA_->value() - 100));
}

bool CCompetitionDialog::confirm()
{
    DocumentFields& fields = doc_.fields();
    CGame& game = doc_.game();
    fields.Event = chosen(*event_);
    fields.Session = chosen(*session_);
    fields.Sheet = chosen(*sheet_);
    fields.City = city_->text();
    game.TotalEnds = ends_->currentIndex();
    fields.GameDate = OleDate::fromDateTime(QDateTime(date_->date(), time_->time()));
    // While the game is still being set up, every entry of TeamTimer restarts at the total budget,
    // which is computed from the game after its new ends are stored.
    if (game.GameState <= LastSetUpState)
        game.TeamTimer.fill(TimerBudget::of(game).total());

    using namespace Key::MRU;
    Settings::write(City, fields.City);
    Settings::write(EventID, fields.Event.Id);
    Settings::write(Event, fields.Event.Text);
    Settings::write(SessionID, fields.Session.Id);
    Settings::write(Session, fields.Session.Text);
    Settings::write(SheetID, fields.Sheet.Id);
    Settings::write(Sheet, fields.Sheet.Text);
    Settings::write(TotalEnds, game.TotalEnds);
    Settings::write(ExtraEnds, game.ExtraEnds);
    // Only a shown slider is written: a hidden one would round the setting.
    if (stoneA_->isVisibleTo(this) && stoneA_->isEnabled()) {
        Settings::write(Key::Options::MixedDoubles_StoneA, stoneAOfSlider(stoneA_->value()));
        // The game's positioned stones are placed again once the new stone A setting is written.
        game.PlacePositionedStones(0);
    }
    // Tells the views to refresh, so they show the new fields.
    Q_EMIT doc_.viewsToRefresh();
    return true;
}
