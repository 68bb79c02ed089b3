/*
 * Backs the Configuration preferences page. load reads the use-file switch, the file path and the
 * remark and comment lists from the settings; check validates the path with the user, and write
 * stores everything back. Both check and write resolve the typed path against the user's games
 * folder, so a relative name is stored as a folder plus file name. confirmedMissing_ remembers the
 * one missing path the user accepted, so checking it again does not ask a second time; load clears
 * it.
 */
#include "ConfigurationPage.h"

#include "core/base/Prompts.h"
#include "core/base/SettingsKeys.h"
#include "core/base/UserFolders.h"
#include "core/config/ApplicationConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QStringList readTypes(const NumberedKey& key)
{
    QStringList items;
    // Reads key.count numbered keys from key.first; empty values are skipped, so gaps close up in
    // the list.
    for (int n = key.first; n < key.first + key.count; ++n) {
        const QString value = Settings::readText(QLatin1String(key.section), key.name(n), {});
        if (!value.isEmpty())
            items << value;
    }
    return items;
}

void writeTypes(const NumberedKey& key, const QStringList& items)
{
    // keyValues always gives MaxTypes values, so keys after the last item are overwritten with
    // empty text.
    const QStringList values = ConfigurationPage::keyValues(items);
    for (int i = 0; i < values.size(); ++i)
        Settings::writeText(QLatin1String(key.section), key.name(key.first + i), values[i]);
}

// A typed path as the registry reads it: a relative one inside the user's games folder.
QString resolvedPath(const QString& typed)
{
    const QString path = typed.trimmed();
    if (path.isEmpty() || !QDir::isRelativePath(path))
        return path;
    return UserFolders::gamesFolder() + path;
}

} // namespace

QString ConfigurationPage::settingsLocation()
{
    return QDir::toNativeSeparators(QSettings().fileName());
}

QStringList ConfigurationPage::keyValues(const QStringList& items)
{
    QStringList values;
    // e.g. {"a", "", "b"} gives "a", "b" and then 18 empty texts; non-empty items past the
    // twentieth are dropped.
    for (const QString& item : items)
        if (!item.isEmpty() && values.size() < MaxTypes)
            values << item;
    while (values.size() < MaxTypes)
        values << QString();
    return values;
}

void ConfigurationPage::load(const PreferencesTarget&)
{
    // Only a stored 1 counts as on.
    useFile_ = Settings::read(Key::Setup::Config) == 1;
    filePath_ = applicationConfig().path;
    if (filePath_.isEmpty())
        filePath_ = UserFolders::withTrailingSeparator(Settings::read(Key::Setup::ConfigPath)) +
                    Settings::read(Key::Setup::ConfigFilename);
    filePath_ = QDir::toNativeSeparators(filePath_);
    remarkTypes = readTypes(Key::Types::RemarkN);
    commentTypes = readTypes(Key::Types::CommentN);
    confirmedMissing_.clear();
}

bool ConfigurationPage::check(Prompts& prompts)
{
    if (!useFile_)
        return true;
    const QString path = resolvedPath(filePath_);
    const QFileInfo info(path);
    if (path.isEmpty() || info.fileName().isEmpty()) {
        prompts.message(
            QCoreApplication::translate("ConfigurationPage",
                                        "Please enter the name of the configuration file."),
            Prompts::Icon::Error);
        return false;
    }
    if (info.isDir()) {
        prompts.message(QCoreApplication::translate("ConfigurationPage",
                                                    "%1 is a folder, not a configuration file.")
                            .arg(QDir::toNativeSeparators(path)),
                        Prompts::Icon::Error);
        return false;
    }
    // Asks only for a missing path not yet accepted; a No leaves confirmedMissing_ unchanged, so
    // the next check asks again.
    if (!info.exists() && path != confirmedMissing_) {
        if (!prompts.askYesNo(QCoreApplication::translate(
                                  "ConfigurationPage",
                                  "The configuration file %1 does not exist. Use it anyway? "
                                  "It is created at the next start.")
                                  .arg(QDir::toNativeSeparators(path))))
            return false;
        confirmedMissing_ = path;
    }
    return true;
}

void ConfigurationPage::write()
{
    Settings::write(Key::Setup::Config, useFile_ ? 1 : 0);
    if (useFile_) {
        // The stored folder comes from the resolved path, so a relative "x.config" is written
        // under the games folder.
        const QFileInfo info(resolvedPath(filePath_));
        const QString folder = info.path();
        Settings::write(Key::Setup::ConfigPath,
                        UserFolders::withTrailingSeparator(QDir::toNativeSeparators(folder)));
        Settings::write(Key::Setup::ConfigFilename, info.fileName());
    }
    writeTypes(Key::Types::RemarkN, remarkTypes);
    writeTypes(Key::Types::CommentN, commentTypes);
}

void ConfigurationPage::apply(const PreferencesTarget&) {}
