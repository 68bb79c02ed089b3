/*
 * Holds the open game and its document fields, path and modified flag, and turns game events into
 * Qt signals through a small observer. Opening reads into scratch parts and adopts them only when
 * the read succeeds. Saving asks for a path when none exists, writes the game file and then the
 * tag list. The modified flag is shared state: it drives the title, autosave, the close prompt and
 * whether the tag list is exported. A new game always goes through adoptGame(), which hooks the
 * forwarder into it.
 */
#include "Document.h"

#include "CisImport.h"
#include "DisplaySettings.h"
#include "DocumentPaths.h"
#include "GameFile.h"
#include "TagExport.h"

#include "core/base/LocalFiles.h"
#include "core/base/Prompts.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Relays the game's observer calls as document signals. A state-name change also updates
// StateCaption before the signal, so slots see the new caption.
class CTALVStatsDoc::Forwarder : public GameObserver
{
public:
    explicit Forwarder(CTALVStatsDoc& document) : document_(document) {}
    void stateNameChanged(const QString& stateName) override
    {
        document_.StateCaption = stateName;
        Q_EMIT document_.stateNameChanged(stateName);
    }
    void houseViewsChanged() override { Q_EMIT document_.houseViewsChanged(); }

private:
    CTALVStatsDoc& document_;
};

namespace {

constexpr int kNewStateTextId = 1;
constexpr int kDocumentTypeTextId = 104;
constexpr int kFirstSaveCaptionId = 5480;

DocumentPaths::GameNames namesOf(const DocumentFields& fields, const CGame& game)
{
    return {fields.Competition.Id,  fields.Competition.Text, fields.Event.Text,
            fields.Session.Text,    fields.Sheet.Text,       game.Teams[0].ShortName,
            game.Teams[1].ShortName};
}

CIDString idString(const TextKey& text, const IntKey& id)
{
    CIDString value;
    value.Text = Settings::read(text);
    value.Id = qint16(Settings::read(id));
    return value;
}

} // namespace

CTALVStatsDoc::CTALVStatsDoc(QObject* parent)
    : QObject(parent), forwarder_(std::make_unique<Forwarder>(*this))
{
    // Going through adoptGame() here, as in OpenDocument, sends the new game's events to the
    // forwarder.
    adoptGame(std::make_unique<CGame>());
    StateCaption = Texts::get(kNewStateTextId);
    guidelines_.LoadGuidelines();
}

CTALVStatsDoc::~CTALVStatsDoc() = default;

void CTALVStatsDoc::adoptGame(std::unique_ptr<CGame> game)
{
    game_ = std::move(game);
    game_->Observer = forwarder_.get();
}

void CTALVStatsDoc::OnNewDocument()
{
    readDisplaySettings(fields_);
    ShowGraphics = Settings::read(Key::Options::ShowGraphics);
    ShowGuidelines = Settings::read(Key::Options::ShowGuidelines);
    // Any non-zero FirstEndDirection maps to direction 1.
    game_->SheetDirection = fields_.FirstEndDirection != 0 ? 1 : 0;

    using namespace Key::MRU;
    fields_.Competition = idString(Competition, CompetitionID);
    fields_.City = Settings::read(City);
    fields_.Event = idString(Event, EventID);
    fields_.Session = idString(Session, SessionID);
    fields_.Sheet = idString(Sheet, SheetID);
    fields_.Scorer1 = Settings::read(Scorer1);
    fields_.Scorer2 = Settings::read(Scorer2);
    AutoSaveIntervall = Settings::read(Key::Preferences::AutoSaveIntervall);
    DatabaseLink = Settings::read(Key::Preferences::SaveToDB);
    AlertOnBack = Settings::read(Key::Preferences::AlertOnBack);

    // The team short names come from the freshly created game.
    setPath(DocumentPaths::newDocumentPath(namesOf(fields_, *game_)));

    const QDateTime now = QDateTime::currentDateTime();
    // The proposed game time is the next full hour: at 14:35 it is 15:00. The hour is clamped, so
    // at 23:20 it is 23:00 on the same day.
    const QDateTime gameTime(now.date(), QTime(std::min(now.time().hour() + 1, 23), 0));
    fields_.GameDate = OleDate::fromDateTime(gameTime);

    StatusText = QStringLiteral("End  0, Stone 0");
    StateCaption = Texts::get(kNewStateTextId);
}

bool CTALVStatsDoc::isCisPath(const QString& path)
{
    // Compares the last three characters case-insensitively, so "game.CIS" and "game.cis" both
    // count.
    return path.right(3).compare(QLatin1String("cis"), Qt::CaseInsensitive) == 0;
}

bool CTALVStatsDoc::OpenDocument(const QString& path, Prompts& prompts, QString* error)
{
    QByteArray bytes;
    QString message;
    // When the bytes cannot be read, the document is left as it was and only the error is
    // reported.
    if (!readGameFileBytes(path, bytes, &message)) {
        if (error)
            *error = message;
        return false;
    }
    return OpenDocument(path, bytes, prompts, error);
}

bool CTALVStatsDoc::OpenDocument(const QString& path, const QByteArray& bytes, Prompts& prompts,
                                 QString* error)
{
    // Read into a scratch document's parts: nothing half-read becomes this one.
    DocumentFields fields;
    auto game = std::make_unique<CGame>();
    QString message;
    if (isCisPath(path)) {
        const CisImportResult result = importCis(bytes, fields, *game, prompts);
        if (!result.ok)
            message = result.error;
    } else {
        const GameFileReadResult result = readGameFile(bytes, fields, *game);
        if (!result.ok)
            message = result.error;
    }
    // Any error returns before fields_ or game_ change, so a failed open leaves the current game
    // intact.
    if (!message.isEmpty()) {
        if (error)
            *error = message;
        return false;
    }
    fields_ = fields;
    adoptGame(std::move(game));
    // A stored caption wins; otherwise the caption is the text whose id is the game state.
    if (!fields_.StateCaption.isEmpty())
        StateCaption = fields_.StateCaption;
    else
        StateCaption = Texts::get(game_->GameState);
    setPath(path);
    SetModifiedFlag(false);
    Q_EMIT viewsToRefresh();
    return true;
}

CTALVStatsDoc::SaveResult CTALVStatsDoc::Save(Prompts& prompts, const QString& caption)
{
    // An existing file at the current path is overwritten without asking.
    QString target = path_;
    // A name that is not UTF-8 is looked up by its bytes, as it is written.
    if (target.isEmpty() || !LocalFiles::exists(target)) {
        // The dialog opens in the proposed folder, so the games folder exists
        // before the first save instead of the dialog falling back elsewhere.
        if (!path_.isEmpty())
            QDir().mkpath(QFileInfo(path_).absolutePath());
        const QString filter = Texts::get(kDocumentTypeTextId) + QStringLiteral(" (*.cus)");
        target = prompts.askSavePath(path_, filter, QStringLiteral("cus"),
                                     caption.isEmpty() ? Texts::get(kFirstSaveCaptionId) : caption);
        // An empty answer is reported as Cancelled, which callers tell apart from Failed.
        if (target.isEmpty())
            return SaveResult::Cancelled;
    }
    return SaveAs(target, prompts) ? SaveResult::Saved : SaveResult::Failed;
}

bool CTALVStatsDoc::SaveAs(const QString& requestedPath, Prompts& prompts)
{
    QString target = requestedPath;
    // An imported CIS file is never overwritten.
    if (target.right(4).toUpper() == QLatin1String(".CIS"))
        target = target.left(target.size() - 4) + QStringLiteral(".CUS");
    // The version written is always the current one, whatever version the file was read with.
    fields_.FileVersion = QLatin1String(DocumentFields::CurrentVersion);
    const GameFileWriteResult written = writeGameFile(target, fields_, *game_);
    if (!written.ok) {
        prompts.message(written.error, Prompts::Icon::Error);
        // A failed write keeps the document modified, so autosave and the close prompt still offer
        // a save.
        SetModifiedFlag(true);
        return false;
    }
    setPath(target);
    // This must come before ExportTagFile(), which returns success without writing while the
    // document is modified.
    SetModifiedFlag(false);
    // The game file is there to be opened again, whatever its tag list does.
    Q_EMIT saved(target);
    if (ExportTagFile() == 1)
        return true;
    // The game file is written, its tag list is not: the save has failed, and
    // stays due, so that the next save writes the list again.
    prompts.message(QLatin1String(GameFileText::FailedToSave) + QLatin1Char('\n') +
                        QStringLiteral("%1: the tag list could not be written in full; the "
                                       "previous list is kept.")
                            .arg(TagFilePath),
                    Prompts::Icon::Error);
    SetModifiedFlag(true);
    return false;
}

bool CTALVStatsDoc::isAutoSaveDue() const
{
    // An interval below 1 turns autosave off.
    if (!modified_ || AutoSaveIntervall < 1)
        return false;
    const CGame& g = *game_;
    const bool firstStoneOfTeam1Player = g.CurrentStone == 0 && g.CurrentTeamSlot() == 0;
    // Interval 4 saves only at stone 0 of team slot 0. Interval 16 also needs player 0. Any other
    // interval saves after every change.
    if (AutoSaveIntervall == 4)
        return firstStoneOfTeam1Player;
    if (AutoSaveIntervall == 16)
        return firstStoneOfTeam1Player && g.CurrentPlayer == 0;
    return true;
}

void CTALVStatsDoc::DoAutoSave(Prompts& prompts)
{
    if (!isAutoSaveDue())
        return;
    // A failed save has already set the flag; setting it again matters after a cancel, which
    // leaves the document due.
    if (Save(prompts) != SaveResult::Saved)
        SetModifiedFlag(true);
}

int CTALVStatsDoc::ExportTagFile()
{
    // Returns success without writing before state 6, while unsaved, or when the view switch
    // exists and is off; a null switch does not block the export.
    if (game_->GameState < 6 || modified_ || (ViewSaveTagging && !*ViewSaveTagging))
        return 1;
    TagFilePath = TagExport::tagFilePath(path_);
    TagExport::Input input{&guidelines_, &VideoStartTime,
                           Settings::read(Key::Options::CSVSeparator), QLocale()};
    // A tag list that cannot be created is not a failed save (the game is
    // written); one that fails while being written is.
    return TagExport::exportTo(TagFilePath, *game_, input) == TagExport::Result::WriteFailed ? 0
                                                                                             : 1;
}

void CTALVStatsDoc::DerivePath()
{
    // The derived name depends on GameState, so callers change the state first.
    const QString derived = DocumentPaths::derivedPath(namesOf(fields_, *game_), game_->GameState);
    setPath(derived);
    TagFilePath = TagExport::tagFilePath(derived);
}

void CTALVStatsDoc::setPath(const QString& path)
{
    path_ = path;
    Q_EMIT titleChanged(title());
}

QString CTALVStatsDoc::title() const
{
    const QString name = QFileInfo(path_).fileName();
    // An asterisk after the file name marks unsaved changes.
    return modified_ ? name + QStringLiteral(" *") : name;
}

void CTALVStatsDoc::SetModifiedFlag(bool modified)
{
    // Signals are sent only on a real change.
    if (modified_ == modified)
        return;
    modified_ = modified;
    Q_EMIT modifiedChanged(modified);
    Q_EMIT titleChanged(title());
}

bool CTALVStatsDoc::CanClose(Prompts& prompts)
{
    if (!modified_)
        return true;
    const QString question = QStringLiteral("Save changes to %1?").arg(QFileInfo(path_).fileName());
    switch (prompts.askYesNoCancel(question, Prompts::Icon::Warning)) {
    case Prompts::Answer::Yes:
        // The document closes only if the save completes; a cancelled or failed save keeps it
        // open.
        return Save(prompts) == SaveResult::Saved;
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Cancel:
        break;
    }
    // Cancel keeps the document open.
    return false;
}
