/*
 * Writes one registry category, optionally followed by the three flat lists, into a file of its
 * own, and reads such a file back into the registry. Export and Import each read
 * Options/ImportExportAll at the moment they run. The file holds no mark of whether the lists are
 * in it, so that setting decides both what is written and what is expected. Import appends and
 * saves the category before it reads any list, so a later list failure leaves the category in
 * place.
 */
#include "ConfigExchange.h"

#include "core/base/LocalFiles.h"
#include "core/base/SettingsKeys.h"
#include "core/base/WholeFile.h"
#include "core/files/BinaryReader.h"
#include "core/files/BinaryWriter.h"

#include <algorithm>

namespace {

// Read anew on each call rather than kept, so Export and Import always follow the current option.
bool withLists()
{
    return Settings::read(Key::Options::ImportExportAll) != 0;
}

void showError(Prompts& prompts, const QString& text)
{
    prompts.message(QLatin1String(ConfigExchange::ErrorPrefix) + text, Prompts::Icon::Error);
}

} // namespace

namespace ConfigExchange {

QString startFolder()
{
    return Settings::read(Key::Setup::Path);
}

QString proposedExportName(const QString& categoryName, const QDate& day)
{
    // For example "Juniors" gives "Juniors_" followed by the year, month and day as eight digits.
    return categoryName + day.toString(QStringLiteral("_yyyyMMdd"));
}

bool Export(const CConfig& config, int categoryIndex, const QString& path)
{
    // Negative and too-large indices are turned away before any file is touched, so a bad index
    // leaves no file behind.
    if (categoryIndex < 0 || std::size_t(categoryIndex) >= config.categories.size())
        return false;
    BinaryWriter out;
    CConfig::writeCategory(out, config.categories[std::size_t(categoryIndex)]);
    if (withLists()) {
        CConfig::writeBaseList(out, config.sessions);
        CConfig::writeBaseList(out, config.sheets);
        CConfig::writeBaseList(out, config.statisticians);
    }
    const QByteArray bytes = out.take();
    // The limit is checked on the finished bytes before anything is written, so an oversized
    // export never reaches the disk.
    if (bytes.size() > CConfig::MaxFileBytes)
        return false; // no installation could import it
    return WholeFile::save(path, bytes).ok();
}

QString Import(CConfig& config, const QString& path, Prompts& prompts)
{
    // At most MaxFileBytes are read; a file that cannot be read ends here, with its reason shown
    // after the path.
    const LocalFiles::Contents contents = LocalFiles::readRegularFile(path, CConfig::MaxFileBytes);
    if (!contents.ok()) {
        showError(prompts, path + QStringLiteral(": ") + contents.reason);
        return {};
    }
    BinaryReader in(contents.bytes);

    CConfigCategory category;
    if (!CConfig::readCategory(in, category)) {
        showError(prompts, QStringLiteral("The file is empty, damaged or not a configuration "
                                          "export: the category cannot be read."));
        return {};
    }
    // The id is the count before appending: with three categories the new one gets 3, so its
    // suffix is "_3".
    category.id = qint32(config.categories.size());
    const bool nameTaken =
        std::any_of(config.categories.begin(), config.categories.end(),
                    [&](const CConfigCategory& other) { return other.name == category.name; });
    // An empty name would read as "nothing imported": it gets the id text too.
    if (nameTaken || category.name.isEmpty())
        category.name += category.idText();
    config.categories.push_back(category);
    config.Save();

    // The lists are read into locals first, so a partial read leaves the registry's lists
    // untouched; on success they replace the old ones whole rather than being merged.
    if (withLists()) {
        std::vector<CConfigBase> sessions, sheets, statisticians;
        if (!CConfig::readBaseList(in, sessions) || !CConfig::readBaseList(in, sheets) ||
            !CConfig::readBaseList(in, statisticians)) {
            showError(prompts, QStringLiteral("The category \"%1\" was added, but the session, "
                                              "sheet and statistician lists cannot be read: the "
                                              "file ends early or is damaged.")
                                   .arg(category.name));
            return {};
        }
        config.sessions = std::move(sessions);
        config.sheets = std::move(sheets);
        config.statisticians = std::move(statisticians);
    }
    return category.name;
}

} // namespace ConfigExchange
