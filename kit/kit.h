// The GUI kit: include this one header.
//
// Set-up as a program does it (the terminal is taken on the first repaint):
//   auto terminal = CreateTerminal(4);
//   SetDefaultLanguage("US");
//   UI_STORAGE storage(resource_path, UIS_READ);  UI_STORAGE::SetDefault(&storage);
//   UI_INPUT_MANAGER events(terminal->Input(), 100);
//   events.Add(new UI_KEYBOARD(DEVICE_ON)); events.Add(new UI_MOUSE(DEVICE_ON, MOUSE_IMAGE_WAIT));
//   events.Add(new UI_CURSOR(DEVICE_OFF, -1100));
//   UI_SCREEN_MANAGER* screen = new UI_SCREEN_MANAGER(terminal->Display(), &events);
//   UI_ERROR_SYSTEM errors;  UI_HELP_SYSTEM help(storage, screen);
//   UI_EVENT e; int code;
//   do { events.GetEvent(e); code = screen->HandleEvent(e); }
//   while (code != EVENT_EXIT && code != EVENT_SCREEN_EMPTY);
//
// Handing the terminal to a child program and taking it back:
//   UI_KIT::display->ReleaseTerminal();  ... run ...  UI_KIT::display->RestoreTerminal();
//   screen->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
#pragma once

#include "kit/backend.h"
#include "kit/constants.h"
#include "kit/controls.h"
#include "kit/event.h"
#include "kit/managers.h"
#include "kit/messages.h"
#include "kit/node_list.h"
#include "kit/storage.h"
#include "kit/window.h"
