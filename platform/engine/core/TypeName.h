#pragma once

#include <QString>
#include <typeinfo>

namespace zovu::engine {

/// The name of a class, without its namespaces.
QString TypeName(const std::type_info& type);

}  // namespace zovu::engine
