/*
 * Finds a header by scanning the lines in the order they were added.
 */
#include "platform/engine/net/HttpClient.h"

namespace zovu::engine {

QByteArray HttpHeaders::Get(const QByteArray& name) const {
    for (const auto& [lineName, value] : Lines) {
        if (lineName.compare(name, Qt::CaseInsensitive) == 0) return value;
    }
    return {};
}

}  // namespace zovu::engine
