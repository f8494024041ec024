#pragma once

// The alert script of the general failure of an edit or a command: asked
// for from inside event handling and shown on the next idle pass through
// the framework's deferred alert (Vostrane/Core/app/DeferredAlert.h).
inline constexpr long kGeneralErrorAlertID = 500128006;
