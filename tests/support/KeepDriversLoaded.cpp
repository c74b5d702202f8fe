// Mesa keeps tables in static variables and is unloaded with its last context, after which the leak checker finds
// those tables held by nothing. Tests therefore never unload a library. Unlike a suppression by name, this hides no
// real leak, ours or Mesa's.
extern "C" int dlclose(void*) noexcept { return 0; }
