/*
 * Opens one game file, builds its comment listing and writes the listing to standard output as
 * UTF-8. addLines walks the rows depth first, so each row is followed at once by its children,
 * each one level deeper.
 */
#include "CommentsCommand.h"
#include "CommandBasics.h"

#include "core/base/LocalFiles.h"
#include "core/files/Document.h"
#include "core/stats/CommentListing.h"

#include <cstdio>

namespace {

// Appends each row, then its children recursively one level deeper. Level 0 has no indent, and
// level 2 has four blanks.
void addLines(const CGame& game, const std::vector<Comments::Row>& rows, int level, QString& text)
{
    for (const Comments::Row& row : rows) {
        text += QString(2 * level, QLatin1Char(' ')) + row.text;
        // Only rows that stand for a stone get a position. stoneIndex holds player and stone
        // together, so index 5 prints as player 2, stone 1.
        if (const auto target = Comments::target(game, row.entry))
            text += QStringLiteral("  [position %1,%2,%3,%4]")
                        .arg(target->end)
                        .arg(target->stoneIndex / 2)
                        .arg(target->stoneIndex % 2)
                        .arg(target->order);
        text += QLatin1Char('\n');
        addLines(game, row.children, level + 1, text);
    }
}

} // namespace

int commentsCommand(const QString& file, Prompts& prompts)
{
    CTALVStatsDoc document;
    if (!openGameFile(document, file, prompts))
        return ExitStatus::CannotRead;
    const CGame& game = document.game();
    QString lines;
    addLines(game, Comments::buildListing(game), 0, lines);
    const QByteArray text = lines.toUtf8();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    return ExitStatus::Ok;
}
