/*
 * Computes 32-bit hashes of described values by recursing over their TypeInfo. Hash does the work
 * for both entry points: ValueHash returns it directly, while EventHash folds the hashes of an
 * event's fields itself, starting from a prime chosen by the event's id. Sums and products are
 * unsigned, so overflow wraps in a defined way, and only the result becomes signed.
 */
#include "platform/lockstep/frame/types/ValueHash.h"

#include <algorithm>
#include <array>

#include "platform/lockstep/frame/types/Elements.h"

namespace zovu::lockstep {
namespace {

// Filled at compile time by trial division, which stops at the candidate's square root: 9 is
// rejected by 3, and 5 is tested against 2 alone.
constexpr auto kPrimes = [] {
    std::array<uint32_t, 300> primes{};
    size_t count = 0;
    for (uint32_t candidate = 2; count < primes.size(); ++candidate) {
        bool isPrime = true;
        for (size_t i = 0; i < count && primes[i] * primes[i] <= candidate; ++i) isPrime &= candidate % primes[i] != 0;
        if (isPrime) primes[count++] = candidate;
    }
    return primes;
}();

uint32_t Fold(uint32_t hash, uint32_t next) {
    return hash * 31 + next;
}

// Going through uint8_t gives bytes above 127 the same value whether char is signed or not. "ab"
// gives 97 * 31 + 98 = 3105.
uint32_t HashText(std::string_view text) {
    uint32_t hash = 0;
    for (const char byte : text) hash = Fold(hash, static_cast<uint8_t>(byte));
    return hash;
}

// Yields the fields in name order without a sorted copy, at the price of one scan per field.
const FieldInfo* NextByName(const TypeInfo& type, std::string_view after) {
    const FieldInfo* next = nullptr;
    for (const FieldInfo& field : type.Fields) {
        if (field.Name > after && (!next || field.Name < next->Name)) next = &field;
    }
    return next;
}

uint32_t Hash(const TypeInfo& type, const void* value) {
    uint32_t hash = 0;
    switch (type.Kind) {
        case TypeKind::Text:
        case TypeKind::FixedText: return HashText(LoadText(type, value));
        case TypeKind::Record:
        case TypeKind::Union:
            // The type's name is the seed, so renaming a type changes its hashes, while reordering
            // its fields does not. A union folds all its fields, not just the active one.
            hash = HashText(type.Name);
            for (const FieldInfo* field = NextByName(type, ""); field; field = NextByName(type, field->Name)) {
                hash = Fold(hash, Hash(*field->Type, Advance(value, field->Offset)));
            }
            return hash;
        case TypeKind::Array:
        case TypeKind::Vector: {
            const Elements elements = ElementsOf(type, value, nullptr);
            for (size_t i = 0; i < elements.Count; ++i) hash = Fold(hash, Hash(elements.Type, elements[i]));
            return hash;
        }
        default: {
            // The upper half is spread out, or an entity's version would cancel its index.
            const auto bits = static_cast<uint64_t>(LoadInteger(type, value));
            // A negative number of four bytes or fewer is widened with ones in its upper half; the
            // size check ignores them, so a 32-bit -1 hashes to 0xFFFFFFFF.
            const auto upper = static_cast<uint32_t>(type.Size > 4 ? bits >> 32 : 0);
            return static_cast<uint32_t>(bits) ^ (upper * 0x9E3779B1u);
        }
    }
}

}  // namespace

int32_t ValueHash(const TypeInfo& type, const void* value) {
    return static_cast<int32_t>(Hash(type, value));
}

int32_t EventHash(int id, const TypeInfo& type, const void* event) {
    // Id 0 starts from 37, the 12th prime. Ids from -11 to 288 have a prime; `at` throws for
    // others.
    uint32_t hash = kPrimes.at(id + 11);
    for (const FieldInfo& field : type.Fields) hash = Fold(hash, Hash(*field.Type, Advance(event, field.Offset)));
    return static_cast<int32_t>(hash);
}

}  // namespace zovu::lockstep
