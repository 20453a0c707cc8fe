/* The least an SDL2 program needs to show countup's menu: one 800 x 600
 * borderless window with the menu background, decoded by libjpeg-turbo straight
 * into the window's pixels, then nothing but waiting for events. countup's own
 * figures are measured against this one in the same run (bench/floor.sh).
 * The background is built in, as countup's pictures are. */
#include <SDL.h>
#include <jpeglib.h>
#include <setjmp.h>
#include <stdio.h>

__asm__(
    ".section .rodata\n.globl floor_menu_jpeg\n.hidden floor_menu_jpeg\n"
    ".globl floor_menu_jpeg_end\n.hidden floor_menu_jpeg_end\n.balign 16\nfloor_menu_jpeg:\n"
    ".incbin \"" FLOOR_MENU_JPEG "\"\nfloor_menu_jpeg_end:\n.previous\n");
extern const unsigned char floor_menu_jpeg[];
extern const unsigned char floor_menu_jpeg_end[];

struct failure {
    struct jpeg_error_mgr mgr;
    jmp_buf back;
};

static void fail(j_common_ptr info) { longjmp(((struct failure*)info->err)->back, 1); }

static int decode_into(SDL_Surface* surface) {
    struct jpeg_decompress_struct info;
    struct failure err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = fail;
    if (setjmp(err.back)) {
        jpeg_destroy_decompress(&info);
        return -1;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, floor_menu_jpeg, (unsigned long)(floor_menu_jpeg_end - floor_menu_jpeg));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX; /* XRGB8888 in memory on little-endian */
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height && (int)info.output_scanline < surface->h) {
        JSAMPROW row = (JSAMPROW)surface->pixels + (size_t)info.output_scanline * (size_t)surface->pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 0;
}

int main(void) {
    /* The window's own X framebuffer; SDL would otherwise bring up an OpenGL
     * renderer just to show a surface. */
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, SDL_WINDOW_BORDERLESS);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : NULL;
    if (surface == NULL || surface->format->format != SDL_PIXELFORMAT_RGB888 || decode_into(surface) != 0) {
        fprintf(stderr, "floor: %s\n", window ? "cannot draw" : SDL_GetError());
        return 1;
    }
    SDL_UpdateWindowSurface(window);
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
