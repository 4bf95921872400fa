/*
 * Hosts a Dear ImGui frame on top of the running program: Open brings up the ImGui context with
 * its SDL2 and OpenGL backends, Consume passes input to it, and Draw renders it. The capture flags
 * left by one Draw decide how the next events are routed. The visibility flag gates both, so a
 * hidden overlay costs neither a model refresh nor an ImGui frame.
 */
#include "platform/debug/inspector_overlay.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "platform/debug/inspector_view.h"

namespace lt {
namespace {

bool IsPointerEvent(Uint32 type) {
    switch (type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return true;
        default: return false;
    }
}

bool IsKeyboardEvent(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }

}  // namespace

std::unique_ptr<InspectorOverlay> InspectorOverlay::Open(InspectorRowsHook programRows, std::string& error) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (!window || !context) {
        error = "debug: inspector: no window with a current OpenGL context";
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini left in the working folder
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // Each failed step undoes just the steps before it, newest first, so a null return leaves no
    // ImGui context behind.
    if (!ImGui_ImplSDL2_InitForOpenGL(window, context)) {
        ImGui::DestroyContext();
        error = "debug: inspector: the ImGui SDL2 backend did not start";
        return nullptr;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        error = "debug: inspector: the ImGui OpenGL backend did not start";
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<InspectorOverlay>(new InspectorOverlay(std::move(programRows)));
}

InspectorOverlay::~InspectorOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool InspectorOverlay::Consume(const void* sdlEvent) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F1) {
        // A held key repeats its keydown; only the first one toggles, though the repeats and the
        // keyup are kept from the game too.
        if (event.type == SDL_KEYDOWN && !event.key.repeat) _visible = !_visible;
        return true;
    }
    if (!_visible) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    // What ImGui wants is decided by the last drawn frame: the pointer over its window, or a
    // focused text field.
    const ImGuiIO& io = ImGui::GetIO();
    if (IsPointerEvent(event.type)) return io.WantCaptureMouse;
    if (IsKeyboardEvent(event.type)) return io.WantCaptureKeyboard;
    return false;
}

void InspectorOverlay::Draw(Engine& engine) {
    if (!_visible) return;
    _model.Refresh(engine);
    // Both backends start their frame before ImGui::NewFrame, which reads the display size and
    // input they set up.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawInspectorWindow(_model);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace lt
