#pragma once

#include "platform/engine/storage/Json.h"

namespace zovu::client::reward {

/// Reads a record from an answer whose keys may come in any letter case, as the backend's general writer spells them.
template <engine::detail::Record T>
void ReadFieldsInAnyCase(const engine::JsonReader& json, T& record) {
    const std::vector<engine::JsonReader> fields = json.Fields();
    auto key = engine::detail::KeysOf<T>().begin();
    boost::mp11::mp_for_each<engine::detail::FieldsOf<T>>([&](auto field) {
        for (const engine::JsonReader& value : fields) {
            if (QString::fromUtf8(value.Key().data(), value.Key().size())
                    .compare(QString::fromStdString(*key), Qt::CaseInsensitive) == 0) {
                if (!value.IsNull()) ReadJson(value, record.*field.pointer);
                break;
            }
        }
        ++key;
    });
}

}  // namespace zovu::client::reward

/// Inside a record: its answers are read with keys in any letter case.
#define ZOVU_KEYS_IN_ANY_CASE(Type)                                            \
    friend void ReadJson(const zovu::engine::JsonReader& json, Type& record) { \
        zovu::client::reward::ReadFieldsInAnyCase(json, record);               \
    }
