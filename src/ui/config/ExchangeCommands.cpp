/*
 * Thin UI wrappers that ask for a file path and hand the work to ConfigExchange. Export proposes a
 * name built from the category's name and today's date, in ConfigExchange's start folder. Import
 * lets the user pick a file and returns ConfigExchange::Import's result, or an empty string when
 * the dialog is cancelled.
 */
#include "ExchangeCommands.h"

#include "core/config/ConfigExchange.h"

#include <QDir>
#include <QFileDialog>

namespace ExchangeCommands {

bool exportCategory(const CConfig& config, int selectedCategory, Prompts& prompts)
{
    const int index = ConfigExchange::exportedIndex(selectedCategory);
    // The size_t cast turns a negative index into a huge value, so it fails this check and nothing
    // is exported.
    if (std::size_t(index) >= config.categories.size())
        return false;
    const QString name = ConfigExchange::proposedExportName(
        config.categories[std::size_t(index)].name, QDate::currentDate());
    const QString path = prompts.askSavePath(
        QDir(ConfigExchange::startFolder()).filePath(name + QStringLiteral(".config")),
        QLatin1String(ConfigExchange::Filter), QLatin1String(ConfigExchange::DefaultSuffix),
        QLatin1String(ConfigExchange::ExportTitle));
    // An empty path means the save dialog was cancelled, giving false without exporting.
    return !path.isEmpty() && ConfigExchange::Export(config, index, path);
}

QString importCategory(CConfig& config, Prompts& prompts, QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, QLatin1String(ConfigExchange::ImportTitle), ConfigExchange::startFolder(),
        QLatin1String(ConfigExchange::Filter));
    return path.isEmpty() ? QString() : ConfigExchange::Import(config, path, prompts);
}

} // namespace ExchangeCommands
