/*
 * Checks the skin records against their JSON and looks them up by linear search, slot by slot. A
 * skin is found by its name and its slot then by the address of that record, which is how IconOf
 * gets from a name to a picture. The lookups return pointers into Parts, so these hold only while
 * its vectors stay unchanged.
 */
#include "client/skins/PartDatabase.h"

#include <QSet>

namespace zovu::client {

using namespace engine;

QString PartData::IconOf(const VariantData& variant) const {
    // A mannequin "Head" and a skin "Cap" give "Head+Cap"; without a mannequin it is just "Cap".
    return Mannequin.isEmpty() ? variant.SkinName : Mannequin + '+' + variant.SkinName;
}

void PartDatabase::Validate(const JsonReader& json) const {
    const std::vector<JsonReader> records = json.Require("Parts").Elements(kPartTypeCount);
    // One set serves all the slots, because VariantDataByName searches them all and would find
    // only the first of two equal names.
    QSet<QString> names;
    for (size_t i = 0; i < Parts.size(); ++i) {
        if (std::ranges::count(Parts, Parts[i].Type, &PartData::Type) > 1) records[i].Fail("one record for each slot");
        for (const JsonReader& variant : records[i].Require("Variants").Elements()) {
            const auto name = variant.Require("SkinName").As<QString>();
            if (name.isEmpty() || names.contains(name)) variant.Fail("a skin name of its own");
            names.insert(name);
        }
    }
}

const VariantData* PartDatabase::VariantDataByName(const QString& skinName) const {
    for (const PartData& part : Parts) {
        const auto variant = std::ranges::find(part.Variants, skinName, &VariantData::SkinName);
        if (variant != part.Variants.end()) return &*variant;
    }
    return nullptr;
}

const PartData* PartDatabase::PartDataByVariantData(const VariantData& variant) const {
    for (const PartData& part : Parts) {
        if (std::ranges::any_of(part.Variants, [&](const VariantData& own) { return &own == &variant; })) return &part;
    }
    return nullptr;
}

QString PartDatabase::IconOf(const QString& skinName) const {
    const VariantData* variant = VariantDataByName(skinName);
    // The variant comes from this database, so its slot is always found and needs no null check.
    return variant ? PartDataByVariantData(*variant)->IconOf(*variant) : QString();
}

}  // namespace zovu::client
