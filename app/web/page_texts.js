// The page's own sentences, in English as index.html, page.js and the entry
// (web_main.cpp) write them. This file is not loaded: tools/po/update-pot.sh
// takes the sentences from here into po/countup.pot, and the build writes each
// language's translations of them into the page (tools/web/page_texts.mjs).
/* global N_ */

// TRANSLATORS: Under the loading bar while the page loads; a screen reader also
// reads it as the bar's name. "countup" is the program's name: keep it.
N_("Loading countup…");
// TRANSLATORS: What a screen reader says for the picture that asks to turn a
// phone held upright on its side, where the buttons would be too small.
N_("Turn the phone sideways");
// TRANSLATORS: Title of the page once the program has ended (after Exit).
N_("countup has ended");
// TRANSLATORS: Under "countup has ended" after Exit.
N_("Reload the page to play again.");
// TRANSLATORS: Under "countup has ended" when the program could not start.
N_("countup could not start. Reload the page to try again.");
// TRANSLATORS: Under "countup has ended" when the program stopped on a fault.
N_("countup stopped because of an error. Reload the page to play again.");
// TRANSLATORS: The button that closes a message on the page.
N_("OK");
// TRANSLATORS: Instead of the loading bar when the program's files cannot be
// fetched.
N_("countup could not be loaded. Check the connection, then reload the page.");
// TRANSLATORS: Instead of the loading bar when the page was opened as a file
// from the disk; a parent then needs a web server.
N_("countup runs from a web server, not from a file. Put its folder on one and open its address.");
