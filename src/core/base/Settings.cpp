#include "Settings.h"

#include "LocalFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace Settings {

namespace {

QString path(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

// The files QSettings reads for one scope whose folder is folder.
QStringList storeFiles(const QString& folder)
{
    const QString base = folder + QLatin1Char('/') + QCoreApplication::organizationName();
    return {base + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf"),
            base + QStringLiteral(".conf")};
}

// The problems of the files of one scope, one line each ("" when none).
QString scopeProblems(const QStringList& folders)
{
    QStringList lines;
    for (const QString& folder : folders) {
        for (const QString& file : storeFiles(folder)) {
            const QString problem = storeFileProblem(file);
            if (!problem.isEmpty())
                lines.append(QDir::toNativeSeparators(file) + QStringLiteral(": ") + problem);
        }
    }
    lines.removeDuplicates();
    return lines.join(QLatin1Char('\n'));
}

// An empty folder of this run, removed when the program ends; when none can be
// made, a folder that cannot exist, so that nothing is read or kept either.
QString privateStoreFolder()
{
    static QTemporaryDir folder;
    return folder.isValid() ? folder.path() : QStringLiteral("/dev/null/settings");
}

#endif

} // namespace

void setRoot()
{
    QCoreApplication::setOrganizationName(QStringLiteral("HAVRIK"));
    QCoreApplication::setApplicationName(QStringLiteral("HAVRIK Coach Tool"));
}

QString storeFileProblem(const QString& path, qint64 maxBytes)
{
#ifdef Q_OS_UNIX
    // Only a file that exists can hang or flood the reading; one that cannot be
    // looked at cannot be opened either, which QSettings takes as an empty store.
    struct stat info = {};
    if (::stat(LocalFiles::encodeName(path).constData(), &info) != 0)
        return {};
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("not a regular file (a folder, device or pipe)");
    if (info.st_size > maxBytes)
        return maxBytes % (1024 * 1024) == 0
                   ? QStringLiteral("larger than %1 MiB").arg(maxBytes / (1024 * 1024))
                   : QStringLiteral("larger than %1 bytes").arg(maxBytes);
    return {};
#else
    Q_UNUSED(path);
    Q_UNUSED(maxBytes);
    return {};
#endif
}

QString guardStore()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QString user =
        scopeProblems({QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)});
    QStringList systemFolders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (!systemFolders.isEmpty())
        systemFolders.removeFirst(); // the user's
    systemFolders.append(QLibraryInfo::path(QLibraryInfo::SettingsPath));
    const QString system = scopeProblems(systemFolders);
    if (user.isEmpty() && system.isEmpty())
        return {};
    if (!user.isEmpty())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, privateStoreFolder());
    if (!system.isEmpty())
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, privateStoreFolder());
    const QString problems = user.isEmpty()     ? system
                             : system.isEmpty() ? user
                                                : user + QLatin1Char('\n') + system;
    return QStringLiteral("The settings cannot be read:\n%1\nThe program starts with the default "
                          "settings, and settings changed in this session will not be kept. "
                          "The file is left as it is.")
        .arg(problems);
#else
    return {};
#endif
}

int Reader::readInt(const QString& section, const QString& key, int defaultValue) const
{
    const QVariant value = store_.value(path(section, key));
    if (!value.isValid())
        return defaultValue;
    // A hand-edited store may hold text, a fraction or a number beyond 32 bits:
    // anything that is not a 32-bit integer reads as the default.
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

QString Reader::readText(const QString& section, const QString& key,
                         const QString& defaultValue) const
{
    const QVariant value = store_.value(path(section, key));
    if (!value.isValid())
        return defaultValue;
    // QSettings turns a stored "a, b" into a list; the store holds single texts only.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

int readInt(const QString& section, const QString& key, int defaultValue)
{
    return Reader().readInt(section, key, defaultValue);
}

void writeInt(const QString& section, const QString& key, int value)
{
    QSettings store;
    store.setValue(path(section, key), value);
}

QString readText(const QString& section, const QString& key, const QString& defaultValue)
{
    return Reader().readText(section, key, defaultValue);
}

void writeText(const QString& section, const QString& key, const QString& value)
{
    QSettings store;
    store.setValue(path(section, key), value);
}

bool contains(const QString& section, const QString& key)
{
    return QSettings().contains(path(section, key));
}

void remove(const QString& section, const QString& key)
{
    QSettings().remove(path(section, key));
}

} // namespace Settings
