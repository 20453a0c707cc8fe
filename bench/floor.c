/* The least an SDL2 program needs to show countup's menu: one 800 x 600
 * borderless window with the menu background, decoded by libjpeg-turbo straight
 * into the window's pixels, then nothing but waiting for events; a press puts a
 * digit-sized patch where it lands. countup's own figures are measured against
 * this one in the same run (bench/floor.sh). The background is built in, as
 * countup's pictures are. */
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

/* FLOOR_SCALE asks for the picture larger, as countup shows it on a scaled
 * desktop: a factor ("2", "1.5") or "full" for the whole screen, the picture as
 * large as fits and centred. The scaled picture is SDL's own smooth stretch. */
static double wanted_scale(int* full) {
    const char* text = SDL_getenv("FLOOR_SCALE");
    *full = text != NULL && SDL_strcmp(text, "full") == 0;
    if (text == NULL || *full) return 1.0;
    double s = SDL_atof(text);
    return s > 0 ? s : 1.0;
}

/* The part of the window that shows the logical rectangle r. */
static SDL_Rect shown(const SDL_Rect* picture, int w, int h, SDL_Rect r) {
    SDL_Rect out;
    out.x = picture->x + r.x * picture->w / w;
    out.y = picture->y + r.y * picture->h / h;
    out.w = picture->x + (r.x + r.w) * picture->w / w - out.x;
    out.h = picture->y + (r.y + r.h) * picture->h / h - out.y;
    return out;
}

int main(void) {
    /* The window's own X framebuffer; SDL would otherwise bring up an OpenGL
     * renderer just to show a surface. */
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    int full = 0;
    const double scale = wanted_scale(&full);
    SDL_Rect bounds = {0, 0, 800, 600};
    SDL_GetDisplayBounds(0, &bounds);
    SDL_Rect picture = {0, 0, (int)(800 * scale + 0.5), (int)(600 * scale + 0.5)};
    int width = picture.w, height = picture.h;
    if (full) {
        width = bounds.w;
        height = bounds.h;
        picture.w = bounds.w * 600 <= bounds.h * 800 ? bounds.w : bounds.h * 800 / 600;
        picture.h = bounds.w * 600 <= bounds.h * 800 ? bounds.w * 600 / 800 : bounds.h;
        picture.x = (width - picture.w) / 2;
        picture.y = (height - picture.h) / 2;
    }
    const int scaled = full || picture.w != 800;
    SDL_Window* window =
        SDL_CreateWindow("floor", full ? bounds.x : (int)SDL_WINDOWPOS_CENTERED,
                         full ? bounds.y : (int)SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_BORDERLESS);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : NULL;
    SDL_Surface* logical =
        surface && scaled ? SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, surface->format->format) : surface;
    if (surface == NULL || logical == NULL || surface->format->format != SDL_PIXELFORMAT_RGB888 ||
        decode_into(logical) != 0) {
        fprintf(stderr, "floor: %s\n", window ? "cannot draw" : SDL_GetError());
        return 1;
    }
    if (scaled) {
        SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 90, 150, 200));
        SDL_SoftStretchLinear(logical, NULL, surface, &picture);
    }
    SDL_UpdateWindowSurface(window);
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            /* A digit-sized patch where the press was, as a digit appears when
             * a child presses one: drawn on the picture, then only its part scaled. */
            const int lx = (e.button.x - picture.x) * 800 / picture.w, ly = (e.button.y - picture.y) * 600 / picture.h;
            SDL_Rect digit = {lx - 16, ly - 19, 32, 38};
            SDL_FillRect(logical, &digit, SDL_MapRGB(logical->format, 250, 250, 250));
            SDL_Rect part = shown(&picture, 800, 600, digit);
            if (scaled) SDL_SoftStretchLinear(logical, &digit, surface, &part);
            SDL_UpdateWindowSurfaceRects(window, &part, 1);
        }
    }
    if (logical != surface) SDL_FreeSurface(logical);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
