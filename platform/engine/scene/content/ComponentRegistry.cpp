/*
 * Finds the reader for a component by its name in content and lets it turn the settings into a
 * factory.
 */
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::engine {

void ComponentRegistry::Register(std::string name, Reader reader) {
    if (readers_.contains(name)) throw std::logic_error("Two component classes are registered as " + name);
    readers_.emplace(std::move(name), std::move(reader));
}

ComponentRegistry::Factory ComponentRegistry::Read(const JsonReader& field) const {
    const auto reader = readers_.find(field.Key());
    // Fail has to throw, or the line below would dereference the end iterator.
    if (reader == readers_.end()) field.Fail("the name of a registered component");
    return reader->second(field);
}

}  // namespace zovu::engine
