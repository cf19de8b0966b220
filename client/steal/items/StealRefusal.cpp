/*
 * Turns the simulation's error codes for buying, stealing and selling into words for the log, for
 * analytics and for a toast. The type of the error picks the constructor, which sets the fixed
 * words of the action and derives the error's name and toast key from the code. Announce and
 * EventName then work from these stored texts alone, so they need not know which kind of error it
 * was.
 */
#include "client/steal/items/StealRefusal.h"

#include <boost/describe/enum_to_string.hpp>

#include "client/steal/match/StealToasts.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

// The fallback that the three tables below share.
constexpr const char* kUndefinedToast = "Error_Undefined";

// A code without a case of its own gets the fallback, so a new error needs a line here before
// players see a fitting text.
const char* ToastKeyOf(PurchaseMemeError error) {
    switch (error) {
        case PurchaseMemeError::NotEnoughCoins: return "Error_NotEnoughCash";
        case PurchaseMemeError::AlreadyOwned: return "Error_ItemAlreadyOwned";
        case PurchaseMemeError::DistanceTooFar: return "Error_DistanceTooFar";
        case PurchaseMemeError::SlotsFull: return "Error_ItemSlotsFull";
        case PurchaseMemeError::NotMoving: return "Error_ItemNotMoving";
        case PurchaseMemeError::NoFreeSlotForStolenMeme: return "Error_ItemPurchaseNoFreeSlotsForStolenMeme";
        default: return kUndefinedToast;
    }
}

// Codes that mean the same share a key across the tables: SlotsFull leads to the same toast here
// as for a purchase.
const char* ToastKeyOf(PlunderpopError error) {
    switch (error) {
        case PlunderpopError::NotExists: return "Error_ItemNotExists";
        case PlunderpopError::IsAnOwner: return "Error_ItemIsAnOwner";
        case PlunderpopError::NotOnBase: return "Error_ItemNotOnBase";
        case PlunderpopError::DistanceTooFar: return "Error_DistanceTooFar";
        case PlunderpopError::SlotsFull: return "Error_ItemSlotsFull";
        case PlunderpopError::AlreadyHasStolenMeme: return "Error_ItemAlreadyHasStolenMeme";
        default: return kUndefinedToast;
    }
}

const char* ToastKeyOf(SellMemeError error) {
    switch (error) {
        case SellMemeError::NotExists: return "Error_ItemNotExists";
        case SellMemeError::NotAnOwner: return "Error_ItemNotAnOwner";
        case SellMemeError::DistanceTooFar: return "Error_DistanceTooFar";
        case SellMemeError::NotOnBase: return "Error_ItemNotOnBase";
        default: return kUndefinedToast;
    }
}

template <class Error>
const char* ErrorNameOf(Error error) {
    // Gives the enumerator's name as written in the code, or "Undefined" for a value that the
    // enum's description lacks. The name becomes part of the analytics event, so renaming an
    // enumerator renames its event.
    return boost::describe::enum_to_string(error, "Undefined");
}

}  // namespace

StealRefusal::StealRefusal(PurchaseMemeError error)
    : Action("purchase"), Activity("purchasing"), ErrorName(ErrorNameOf(error)), ToastKey(ToastKeyOf(error)) {}

StealRefusal::StealRefusal(PlunderpopError error)
    : Action("steal"), Activity("stealing"), ErrorName(ErrorNameOf(error)), ToastKey(ToastKeyOf(error)) {}

StealRefusal::StealRefusal(SellMemeError error)
    : Action("sell"), Activity("selling"), ErrorName(ErrorNameOf(error)), ToastKey(ToastKeyOf(error)) {}

void StealRefusal::Announce() const {
    Log::Warning("[StealPlayer] Error while {} the meme: {}", Activity, ErrorName);
    ShowStealToast(ToastKey);
}

}  // namespace zovu::client
