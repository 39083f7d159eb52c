#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/world.h"

namespace engine {

// A template: a builder that makes an object tree from the template's current
// values. A change to the values reaches only copies made afterwards.
template <class Values>
class Template {
  public:
    using Builder = std::function<Object&(Object& parent, const Values& values)>;
    Template(Values initial, Builder builder)
        : values(std::move(initial)), builder_(std::move(builder)) {}

    Values values;

    // The copy wakes as a whole once it is built.
    Object& copy(Object& parent) const {
        World& w = parent.world();
        w.beginBuild();
        Object& made = builder_(parent, values);
        w.endBuild(made);
        return made;
    }

  private:
    Builder builder_;
};

}  // namespace engine
