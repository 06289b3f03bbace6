// Numbers of the GUI kit: class ids, requests, flags, status bits, events,
// message-window buttons and answers, devices and raw key codes.
#pragma once

// Class ids (the storage's factories are registered under these).
constexpr int ID_BORDER = 1;
constexpr int ID_BUTTON = 2;
constexpr int ID_ICON = 5;
constexpr int ID_INTEGER = 6;
constexpr int ID_MAXIMIZE_BUTTON = 7;
constexpr int ID_MINIMIZE_BUTTON = 8;
constexpr int ID_PROMPT = 11;
constexpr int ID_STRING = 13;
constexpr int ID_TEXT = 15;
constexpr int ID_TITLE = 17;
constexpr int CLASS_ID_WINDOW_OBJECT = 18;
constexpr int ID_POP_UP_ITEM = 19;
constexpr int ID_GROUP = 23;
constexpr int ID_BIGNUM = 24;
constexpr int ID_POP_UP_MENU = 1002;
constexpr int ID_PULL_DOWN_ITEM = 1003;
constexpr int ID_PULL_DOWN_MENU = 1004;
constexpr int ID_SCROLL_BAR = 1005;
constexpr int ID_SYSTEM_BUTTON = 1006;
constexpr int ID_WINDOW = 1007;
constexpr int ID_COMBO_BOX = 1008;
constexpr int ID_TOOL_BAR = 1009;
constexpr int ID_VT_LIST = 1010;
constexpr int ID_STATUS_BAR = 1015;
constexpr int ID_NOTEBOOK = 1018;
constexpr int ID_GEOMETRY_MANAGER = 2003;
// Classes of our own that the resource file may also hold.
constexpr int ID_TABLE = 3001;
constexpr int ID_TABLE_RECORD = 3002;
constexpr int ID_TABLE_HEADER = 3003;

// HandleRequest(request, data, class id).
//   FIND_BY_NUMBER  data: int*          -> the object, or null
//   FIND_BY_NAME    data: const char*   -> the object, or null
//   GET_FLAGS       data: int* (out)    -> data
//   SET_FLAGS       data: int* bits     -> data (flags |= bits)
//   CLEAR_FLAGS     data: int* bits     -> data (flags &= ~bits)
//   GET/SET/CLEAR_STATUS  the same for the status bits
//   GET_TEXT        data ignored        -> const char* of the text
//   SET_TEXT        data: const char*   -> data
//   COPY_TEXT       data: std::string*  -> data (the text copied into it)
//   GET_VALUE       data: int* (out)    -> data (the object's value)
//   DELETE_CHILDREN data ignored        -> null (children or list items deleted)
constexpr int REQUEST_FIND_BY_NUMBER = 1;
constexpr int REQUEST_FIND_BY_NAME = 2;
constexpr int REQUEST_GET_FLAGS = 3;
constexpr int REQUEST_SET_FLAGS = 4;
constexpr int REQUEST_CLEAR_FLAGS = 5;
constexpr int REQUEST_GET_STATUS = 7;
constexpr int REQUEST_SET_STATUS = 8;
constexpr int REQUEST_CLEAR_STATUS = 9;
constexpr int REQUEST_GET_TEXT = 11;
constexpr int REQUEST_SET_TEXT = 12;
constexpr int REQUEST_COPY_TEXT = 15;
constexpr int REQUEST_GET_VALUE = 24;
constexpr int REQUEST_DELETE_CHILDREN = 1004;

// Object flags.
constexpr int OF_NO_FLAGS = 0;
constexpr int OF_VIEW_ONLY = 0x10;        // shown, not editable
constexpr int OF_NOT_SELECTABLE = 0x400;  // disabled (also disables what it holds)

// Status bits.
constexpr int OS_NO_STATUS = 0;
constexpr int OS_CURRENT = 0x02;   // the current object of its parent
constexpr int OS_SELECTED = 0x08;  // ticked check box, chosen radio button
constexpr int OS_MAXIMIZED = 0x40;
constexpr int OS_MINIMIZED = 0x80;

// Advanced flags.
constexpr int AF_NO_FLAGS = 0;
constexpr int AF_KEEP_OBJECT = 0x10;  // closing hides the window, never deletes it
constexpr int AF_NO_MINIMIZE = 0x40;
constexpr int AF_MODAL = 0x100;         // no other window gets input while it is on top
constexpr int AF_MODAL_EXTRA = 0x8000;  // accepted and kept; no behaviour of its own

// Button kinds (UIW_BUTTON::button_flags).
constexpr int BTF_NO_FLAGS = 0;
constexpr int BTF_CHECK_BOX = 0x01;
constexpr int BTF_RADIO_BUTTON = 0x02;
constexpr int BTF_DEFAULT_BUTTON = 0x04;  // Enter in its window presses it

// Pop-up item flags.
constexpr int MNIF_SEPARATOR = 0x01;

// Return codes of HandleEvent besides event codes.
constexpr int S_UNKNOWN = -6;  // the event was not used
constexpr int S_ERROR = -7;    // refused

// Events. EVENT_KEY carries the raw code (scan << 8 | char) in raw_code.
constexpr int EVENT_NONE = 0;
constexpr int EVENT_KEY = 10;
constexpr int EVENT_MOUSE = 11;   // x, y in cells; mouse_clicks 1 or 2
constexpr int EVENT_RESIZE = 12;  // the terminal changed size
constexpr int EVENT_SCREEN_EMPTY = -3;
constexpr int EVENT_CREATE = -10;
constexpr int EVENT_CLOSE = -11;
constexpr int EVENT_REDISPLAY = -17;
constexpr int EVENT_BECOME_CURRENT = -204;
constexpr int EVENT_ADD_OBJECT = -400;    // data: the object (the screen manager shows that window)
constexpr int EVENT_INPUT_ENDED = -1000;  // headless script exhausted (never from a terminal)
constexpr int EVENT_ROW_SHOW = -1201;     // table: fill the record for row `value`
constexpr int EVENT_ROW_STORE = -1202;    // table: the record of row `value` is left or picked
constexpr int EVENT_EXIT = 1000;
constexpr int EVENT_SELECT = 1002;
constexpr int EVENT_HELP = 1009;
constexpr int EVENT_DOUBLE_CLICK = 1012;

// Where PutEvent puts an event.
constexpr int Q_BEGIN = 1;
constexpr int Q_END = 2;

// UI_MESSAGE_WINDOW buttons and answers.
constexpr int BUTTON_OK = 0x01;
constexpr int BUTTON_YES = 0x02;
constexpr int BUTTON_NO = 0x04;
constexpr int BUTTON_CANCEL = 0x40;
constexpr int ANSWER_OK = -2999;
constexpr int ANSWER_YES = -2998;
constexpr int ANSWER_NO = -2997;
constexpr int ANSWER_CANCEL = -2996;  // Cancel, Esc, or the window closed without an answer

// Devices (the input manager keeps them sorted by type).
constexpr int E_KEYBOARD = 1;
constexpr int E_MOUSE = 2;
constexpr int E_CURSOR = 3;
constexpr int DEVICE_OFF = 0;
constexpr int DEVICE_ON = 1;
constexpr int MOUSE_IMAGE_ARROW = 100;
constexpr int MOUSE_IMAGE_WAIT = 101;

// Raw key codes (DOS: scan << 8 | char).
constexpr int KEY_ESC = 0x011B;
constexpr int KEY_ENTER = 0x1C0D;
constexpr int KEY_TAB = 0x0F09;
constexpr int KEY_SHIFT_TAB = 0x0F00;
constexpr int KEY_BACKSPACE = 0x0E08;
constexpr int KEY_SPACE = 0x3920;
constexpr int KEY_F1 = 0x3B00;
constexpr int KEY_F10 = 0x4400;
constexpr int KEY_ALT_F4 = 0x6B00;
constexpr int KEY_UP = 0x4800;
constexpr int KEY_DOWN = 0x5000;
constexpr int KEY_LEFT = 0x4B00;
constexpr int KEY_RIGHT = 0x4D00;
constexpr int KEY_HOME = 0x4700;
constexpr int KEY_END = 0x4F00;
constexpr int KEY_PGUP = 0x4900;
constexpr int KEY_PGDN = 0x5100;
constexpr int KEY_INSERT = 0x5200;
constexpr int KEY_DELETE = 0x5300;

// Raw code of a typed character (US layout scan codes): 'a' -> 0x1E61,
// Ctrl+C (3) -> 0x2E03.
int RawKeyForChar(unsigned char c);
// Raw code of Alt+letter or Alt+digit: 'x' -> 0x2D00; 0 when there is none.
int AltKey(char letter);
// The letter (lower case) or digit of an Alt raw code, 0 when it is none.
char AltLetter(int raw_code);
