// What the program's entry in the browser asks of its page (loader.js, under
// Module.page): the files it fetches into the program's file system, the
// reader's languages, and the language the page speaks.
#pragma once

#include <string>
#include <vector>

namespace program_page {

// A file fetched from the page's address into the program's file system.
struct PageFile {
    std::string address;  // relative to the page
    std::string path;     // absolute, in the program's file system
};

// Starts fetching `files` once the first frame is on the screen (at once if it
// already is), so that what the first frame needs does not share the network
// with what only comes later. The page's loading bar counts their bytes.
void FetchAfterFirstFrame(const std::vector<PageFile>& files);

// Waits, the page going on with its loading bar, until every file asked of
// FetchAfterFirstFrame has arrived or failed. Input made meanwhile stays queued,
// in order. Returns the addresses that could not be fetched.
std::vector<std::string> WaitForFetchedFiles();

// Fetches `files` before the first frame, their bytes counted on the page's
// loading bar, and waits until each has arrived or failed. Returns the
// addresses that could not be fetched.
std::vector<std::string> FetchBeforeFirstFrame(const std::vector<PageFile>& files);

// The languages the browser's user prefers, best first (BCP 47 tags).
std::vector<std::string> PreferredLanguages();

// The language the page's address names (?lang=CODE), or empty: a school's
// link that always opens countup in one language.
std::string RequestedLanguage();

// The page speaks `code` (a catalogue's code, "pt_BR"): its language and
// writing direction, and its own texts where it has them in that language.
void SetPageLanguage(const std::string& code);

// The program has ended with `code`: the page says so, and why when it is
// not 0.
void EndPage(int code);

}  // namespace program_page
