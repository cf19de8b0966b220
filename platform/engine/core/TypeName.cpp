/*
 * Keeps what follows the last colon of the demangled name: zovu::engine::Camera gives Camera.
 */
#include "platform/engine/core/TypeName.h"

#include <boost/core/demangle.hpp>

namespace zovu::engine {

QString TypeName(const std::type_info& type) {
    return QString::fromStdString(boost::core::demangle(type.name())).section(':', -1);
}

}  // namespace zovu::engine
