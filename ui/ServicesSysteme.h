#pragma once
// What Qt does on the program's behalf when it reaches the system's services. Its accessibility
// joins the session bus as soon as a window shows: with no bus to join, the D-Bus library starts
// one of its own (dbus-launch --autolaunch) that outlives the program and writes under ~/.dbus.
// And Qt waits for ever on a thread it could not start (the bus's, the painter's helpers) when
// the memory allowed (ulimit -v) leaves no room for one.

namespace lunespiral {

// Before the application object. Under a limit on memory, threads take 1 MB of stack instead of
// 8; a limit that leaves no room to run, or no thread to be had, is said on the error output and
// false is returned: the program cannot start. With no session bus to be found, an address that
// nothing accepts is given, so that joining fails at once instead of starting a bus.
bool preparerServicesSysteme();

// Once the application object is made: Qt's accessibility joins the session bus now, or finds
// none and goes without, and the programs the user opens later (the web browser) get the
// environment as it was.
void rejoindreLeBusDeSession();

} // namespace lunespiral
