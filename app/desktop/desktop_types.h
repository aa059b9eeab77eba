#pragma once
// Makes the QML module Corvanta.Desktop (the desktop shell) available to engines made
// afterwards (their QML files are found through the import path the kit adds to each
// engine). Call once, after registerQmlTypes and before the first engine loads.

namespace corvanta::app::desktop {

void registerDesktopTypes();

}  // namespace corvanta::app::desktop
