#pragma once
// Registers the phone layout's QML module (Corvanta.Mobile); start-up and the screen
// tests call it after the kit's install().

namespace corvanta::app::mobile {

void registerMobileTypes();

}  // namespace corvanta::app::mobile
