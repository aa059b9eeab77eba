#pragma once
// Makes the QML module Corvanta.Desktop (the desktop shell) available to engines made
// afterwards. Call once, after registerQmlTypes and before the first engine loads.

class QQmlEngine;

namespace corvanta::app::desktop {

void registerDesktopTypes();

/// Lets `engine` find the QML files of the program's modules (compiled into the
/// program's resources under qrc:/qt/qml).
void addModuleImportPath(QQmlEngine& engine);

}  // namespace corvanta::app::desktop
