// The host helpers are compiled into this test directly so it does not need
// the whole host library.
#include "host/text/TextoUtil.cpp"
