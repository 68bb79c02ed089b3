#pragma once

#include <QString>

class Prompts;

// talvstats-cli comments FILE: the comment listing of FILE's game on standard
// output (UTF-8), one row a line, indented by two blanks a level. A row that
// stands for a stone ends in "  [position E,P,S,O]": the stone the window's Go
// to moves to, as the render command's --position takes it (end 0-19, player
// 0-3, stone 0-1, order 0-1). Returns the exit status.
int commentsCommand(const QString& file, Prompts& prompts);
