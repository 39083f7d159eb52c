#pragma once

#include <string>

#include "engine/component.h"

namespace app {

// Shows the text of the chosen language on the label of its object, once, when it starts.
class Idioma : public engine::Component {
  public:
    std::string Español;
    std::string Ingles;
    std::string Portugues;

  protected:
    void start() override;
};

}  // namespace app
