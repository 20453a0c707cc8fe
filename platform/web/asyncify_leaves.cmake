# Functions the asynchronous transform may leave as they are: library code that
# never reaches a wait, so never has to be unwound. Left in, the transform
# instruments every one of them (each calls through a pointer or an exception
# stub it cannot see through), and the code the first frame waits for grows by
# a fifth. A name wrongly listed here ends the page with "unreachable" at the
# first wait beneath it: only the decoder, the C library's formatting and file
# code, the C++ library's strings and type information, and the program's own
# readers of bytes it already holds belong here; never what handles an event,
# draws a form or plays a sound, nor std::function.
set(countup_asyncify_leaves
  # The C++ library: strings, type information, allocation. (The browser build
  # reads no file through a stream, so no streams and no locales are linked.)
  "std::__2::basic_string*" "__cxxabiv1::*" "__dynamic_cast" "__cxa_can_catch" "__cxa_is_pointer_type"
  "operator*new*"
  # The C library's formatting, scanning and files.
  "__toread" "fflush" "fclose" "__fseeko*" "__ftello_unlocked" "__shgetc"
  "__vfprintf_internal" "printf_core" "pop_arg" "out" "pad" "fmt_fp" "fiprintf" "snprintf" "scanexp"
  # libjpeg: its entry points and the methods it calls through its own tables.
  "jpeg_*" "read_and_discard_scanlines" "skip_input_data" "fill_mem_input_buffer" "start_input_pass"
  "reset_input_controller" "consume_*" "next_marker" "skip_variable" "read_restart_marker" "read_markers"
  "get_interesting_appn" "get_sof" "build_ycc_rgb_table" "start_pass*" "decode_mcu*" "start_output_pass"
  "decompress_*" "process_data_*" "finish_output_pass" "prepare_for_output_pass" "merged_*_upsample"
  "post_process_*" "sep_upsample" "output_message" "emit_message" "error_exit" "format_message"
  "new_color_map_*" "create_colorindex" "init_error_limit" "finish_pass1" "free_pool" "access_virt_*"
  "realize_virt_arrays" "request_virt_*" "alloc_barray" "alloc_sarray" "alloc_large" "alloc_small"
  "arith_decode"
  # The program's readers of bytes it holds: pictures, sounds, catalogues, word
  # packs and language tags. They run at start and for every picture; none calls
  # back into the program.
  "platform::DecodeBmp*" "platform::ReadBmpSize*" "platform::(anonymous namespace)::ReadLayout*"
  "platform::(anonymous namespace)::CheckSize*" "platform::ReadJpegInfo*" "platform::DecodeJpeg*"
  "platform::(anonymous namespace)::HeaderInfo*"
  "platform::(anonymous namespace)::ReadPixels*" "platform::(anonymous namespace)::ReadRows*"
  "platform::Bitmap::Pixel*" "platform::DecodeWav*" "platform::Catalogue::FromMo*" "platform::Message::In*"
  "ReadWordPack*" "(anonymous namespace)::PackReader::*" "(anonymous namespace)::ParseTag*"
  "(anonymous namespace)::Match*" "(anonymous namespace)::SameScript*")
list(JOIN countup_asyncify_leaves "\", \"" quoted)
set(countup_asyncify_leaves_file "${CMAKE_CURRENT_BINARY_DIR}/asyncify_leaves.json")
file(CONFIGURE OUTPUT "${countup_asyncify_leaves_file}" CONTENT "[\"${quoted}\"]\n")
