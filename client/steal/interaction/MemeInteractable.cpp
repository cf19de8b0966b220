/*
 * Supplies the title and the owner's action of a meme. Selling only sends a command here; the
 * money is credited by the item's view when the sale event arrives.
 */
#include "client/steal/interaction/MemeInteractable.h"

#include "client/steal/data/StealDataSO.h"
#include "client/steal/items/Plunderpop.h"
#include "simulation/schema/steal/StealCommands.h"

namespace zovu::client {

using namespace engine;

Plunderpop& MemeInteractable::Plunderpop() const {
    // `client::` is needed because inside this class the plain name means the method.
    return dynamic_cast<client::Plunderpop&>(Item());
}

Term MemeInteractable::Title() const {
    const StealData* data = Item().DisplayData();
    // An item without display data gets a general title.
    return data ? data->Title : Term("Steal.Meme");
}

Term MemeInteractable::OwnerActionDescription() const {
    return Term("Steal.Sell").With("SELL_COST", Item().SellCost());
}

void MemeInteractable::DoOwnerAction() {
    ZovuSim::Send(simulation::CommandSellMeme{{}, ZovuSim::GetLocalPlayerRef(), Item().Entity()});
}

}  // namespace zovu::client
