#pragma once

#include "tests/tools/preview/Sheet.h"

namespace zovu::client {

struct ModelShots {
    int Side = 256;
    QList<float> Turns;
    QString With;  // models that are merged into each one
    QString Animator;
    QStringList Clips;
    int Steps = 6;  // pictures of each clip
};

/// The models that the words select: by name, by a pattern with "*", or by a file under content/models.
QStringList SelectModels(const QStringList& words);

/// Throws for faulty content.
std::vector<SheetCell> DrawModel(const QString& name, const ModelShots& shots);

/// Moments of an effect's first seconds, in a field some eight metres high.
std::vector<SheetCell> DrawEffect(const QString& name, int side, int steps);

}  // namespace zovu::client
