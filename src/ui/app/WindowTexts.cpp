#include "WindowTexts.h"

#include "core/app/LanguageModule.h"
#include "core/base/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

#include <memory>
#include <vector>

namespace WindowTexts {

namespace {

std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// Qt's own translations are named after the ISO language.
QString qtLanguageOf(const QString& code)
{
    if (code == QLatin1String("GER"))
        return QStringLiteral("de");
    if (code == QLatin1String("FRA") || code == QLatin1String("FRE"))
        return QStringLiteral("fr");
    if (code == QLatin1String("ITA"))
        return QStringLiteral("it");
    return {};
}

void install(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator.get()))
        return;
    installed().push_back(std::move(translator));
}

// Qt's own texts that the window texts give mnemonics of their own, where Qt's
// translations repeat a letter within one menu or dialog: the menu of a game
// window (the whole menu, renewed after a change of language) and the colour
// dialog of the house view. Qt asks the window texts first.
constexpr const char* kGameWindowMenuContext = "QMdiSubWindow";
constexpr const char* kGameWindowMenuTexts[] = {QT_TRANSLATE_NOOP("QMdiSubWindow", "&Restore"),
                                                QT_TRANSLATE_NOOP("QMdiSubWindow", "&Move"),
                                                QT_TRANSLATE_NOOP("QMdiSubWindow", "&Size"),
                                                QT_TRANSLATE_NOOP("QMdiSubWindow", "Mi&nimize"),
                                                QT_TRANSLATE_NOOP("QMdiSubWindow", "Ma&ximize"),
                                                QT_TRANSLATE_NOOP("QMdiSubWindow", "Stay on &Top"),
                                                QT_TRANSLATE_NOOP("QMdiSubWindow", "&Close")};
[[maybe_unused]] constexpr const char* kQtTexts[] = {
    QT_TRANSLATE_NOOP("QColorDialog", "Hu&e:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Val:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Green:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Custom colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Add to Custom Colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Pick Screen Color")};

} // namespace

void renewGameWindowMenu(QMenu* menu)
{
    if (!menu)
        return;
    // Each item remembers the words it was made from, the first time it is seen.
    const char* const sourceProperty = "talvSourceText";
    for (QAction* action : menu->actions()) {
        if (!action->property(sourceProperty).isValid()) {
            for (const char* source : kGameWindowMenuTexts) {
                if (action->text() == QCoreApplication::translate(kGameWindowMenuContext, source))
                    action->setProperty(sourceProperty, QByteArray(source));
            }
        }
        const QByteArray source = action->property(sourceProperty).toByteArray();
        if (!source.isEmpty())
            action->setText(
                QCoreApplication::translate(kGameWindowMenuContext, source.constData()));
    }
}

void unload()
{
    for (const std::unique_ptr<QTranslator>& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
}

void load(const QString& code)
{
    const bool hadTexts = !installed().empty();
    unload();
    const QString qtLanguage = qtLanguageOf(code);
    if (!qtLanguage.isEmpty() && LanguageModule::isAvailable(code)) {
        install(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                    .filePath(QStringLiteral("qtbase_%1.qm").arg(qtLanguage)));
        // Installed last, so it is asked first.
        install(ProgramFolder::locate(QStringLiteral("TALVStatsUI_%1.qm").arg(code)));
    }
    // Each translator installed or removed tells every window of the change;
    // without one (English after English, or no window texts for the
    // language), the windows still take the numbered texts of the new module.
    if (!hadTexts && installed().empty() && QCoreApplication::instance()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

} // namespace WindowTexts
