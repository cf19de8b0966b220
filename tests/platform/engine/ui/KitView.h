/*
 * Declares the view that the kit and input tests operate. Tests set its properties and look at the
 * controls, and the player's actions come back as property changes or signals.
 */
#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::engine {

struct KitCell {
    Q_GADGET
    ZOVU_CELL_FIELD(Term, Title)
    ZOVU_CELL_FIELD(QString, Icon, "star")
    ZOVU_CELL_FIELD(bool, Selected)
};

/// Every part of the kit on one screen.
class KitView : public View {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Name)
    ZOVU_PROPERTY(Term, Message)
    ZOVU_PROPERTY(bool, Switched)
    ZOVU_PROPERTY(float, Level, 0.5f)
    ZOVU_PROPERTY(int, Choice)
    ZOVU_PROPERTY(bool, CanBuy, true)
    ZOVU_PROPERTY(bool, DialogOpen)
    ZOVU_PROPERTY(bool, WindowOpen)
    ZOVU_LIST(KitCell, Cards)

signals:
    void OnBuyClicked();
    void OnCardClicked(int index);
    void OnLooked(double dx);
    // Only proposes the text; Name changes when a handler calls SetName.
    void OnNameEdited(const QString& name);
};

}  // namespace zovu::engine
