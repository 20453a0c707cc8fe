// The backend in a web page, for the WebAssembly build. The program's windows
// become parts of the page (see page.js); only the browser entry chooses it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform {

// What the page needs to know of the program it shows.
struct WebPage {
    // The program's screen, which the page scales to fit the browser's window.
    Size screen;
    // Where the program's file is in the page's file system; the files it reads
    // (see FetchAfterFirstFrame) lie around it as they do around the program on
    // a disk.
    std::string program_path;
    // The narrowest thing a child taps, in screen pixels. Where the page would
    // show it narrower than a finger, on a phone held upright, it asks for the
    // phone to be turned sideways.
    int smallest_target = 0;
};

std::unique_ptr<Backend> MakeWebBackend(const WebPage& page);

// A file fetched from the page's address into the page's file system.
struct PageFile {
    std::string address;  // relative to the page
    std::string path;     // absolute, in the page's file system
};

// Starts fetching `files` once the first frame is on the screen (at once if it
// already is), so that what the first frame needs does not share the network
// with what only comes later. The page's loading bar counts their bytes.
void FetchAfterFirstFrame(const std::vector<PageFile>& files);

// Waits, the page going on with its loading bar, until every file asked of
// FetchAfterFirstFrame has arrived or failed. Input made meanwhile stays queued,
// in order. Returns the addresses that could not be fetched.
std::vector<std::string> WaitForFetchedFiles();

// The languages the browser's user prefers, best first (BCP 47 tags).
std::vector<std::string> PreferredLanguages();

// The language the page's address names (?lang=CODE), or empty: a school's
// link that always opens countup in one language.
std::string RequestedLanguage();

// Fetches `files` before the first frame, their bytes counted on the page's
// loading bar, and waits until each has arrived or failed. Returns the
// addresses that could not be fetched.
std::vector<std::string> FetchBeforeFirstFrame(const std::vector<PageFile>& files);

// The page speaks `code` (a catalogue's code, "pt_BR"): its language and
// writing direction, and its own texts where it has them in that language.
void SetPageLanguage(const std::string& code);

}  // namespace platform
