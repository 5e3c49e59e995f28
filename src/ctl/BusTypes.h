#pragma once

// Registers, on the calling thread, the types QtDBus hands back in answers
// and signals. QtDBus otherwise registers them from its own thread while the
// first call is under way, and an answer read meanwhile (often an error
// reply, which comes at once) finds a type id without its type: Qt then
// warns "Trying to construct an instance of an invalid type". Call once,
// before the first use of the bus.
void RegisterBusTypes();
