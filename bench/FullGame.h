#pragma once

// A full game for the benchmarks: 20 ends, every stone with texts, two tags
// and all 18 positions, finished.
#include "core/files/DocumentFields.h"
#include "core/files/GameFile.h"
#include "core/record/Game.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

inline void fillFullGame(DocumentFields& doc, CGame& game)
{
    doc.City = QStringLiteral("Zürich");
    doc.Scorer1 = QStringLiteral("First scorer");
    doc.Scorer2 = QStringLiteral("Second scorer");
    game.GameState = 8;
    game.setRecordingPosition({CGame::EndCount - 1, 3, 1, 1});
    game.setCurrentPosition(game.recordingPosition());
    game.setMisPosition({12, 3, 1, 1});
    game.MisLabel = QStringLiteral("Last stone");
    for (int e = 0; e < CGame::EndCount; ++e) {
        CEnd& end = game.Ends[std::size_t(e)];
        end.EndStartTime = 1700000000 + e * 900;
        end.EndScore = {e % 3, (e + 1) % 2};
        for (int i = 0; i < CEnd::StoneCount; ++i) {
            CStone& s = end.Stones[std::size_t(i)];
            s.Task = i % 11;
            s.Handle = i % 2;
            s.Points = i % 5;
            s.Remark = QStringLiteral("Remark of stone %1 in end %2").arg(i).arg(e);
            s.Comment = QStringLiteral("A longer comment on how stone %1 was played").arg(i);
            s.DeliveryTime = end.EndStartTime + i * 45;
            for (int k = 0; k < CStone::PositionCount; ++k)
                s.Positions[std::size_t(k)] = {100 + 37 * k, 2000 + 11 * i};
            s.Tags = {{s.DeliveryTime, 12, QStringLiteral("Draw"), QStringLiteral("Good")},
                      {s.DeliveryTime + 20, 8, QStringLiteral("Sweep"), QStringLiteral("Hard")}};
        }
    }
}

struct FullGame
{
    FullGame() : game(NewGameOptions{}) { fillFullGame(doc, game); }
    DocumentFields doc;
    CGame game;
};

// The temporary folder of a benchmark program's files, removed when it ends.
inline QTemporaryDir& benchFolder()
{
    static QTemporaryDir dir;
    return dir;
}

// The number of game files a benchmark of many games reads.
inline constexpr int kFullGameFiles = 1000;

// kFullGameFiles copies of the full game's file in benchFolder(), written on
// the first call; a file that cannot be written ends the program.
inline const QStringList& fullGameFiles()
{
    static QStringList paths;
    if (paths.isEmpty()) {
        if (!benchFolder().isValid())
            qFatal("The folder of the benchmark's game files cannot be made.");
        FullGame full;
        const QByteArray bytes = writeGameFile(full.doc, full.game);
        for (int i = 0; i < kFullGameFiles; ++i) {
            const QString path = benchFolder().filePath(QStringLiteral("game%1.cus").arg(i));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
                !file.flush())
                qFatal("A game file of the benchmark cannot be written.");
            paths.append(path);
        }
    }
    return paths;
}

// The bytes of all the files read, nothing made of them: what reading many
// games is measured against. A file that cannot be opened counts nothing.
inline qint64 bytesOfFiles(const QStringList& paths)
{
    qint64 total = 0;
    for (const QString& path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            total += file.readAll().size();
    }
    return total;
}
