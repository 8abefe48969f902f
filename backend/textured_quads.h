#pragma once
// Textured triangles whose texture coordinates may leave 0..1. SDL's renderer has no
// wrap mode for textures and refuses such coordinates outright, so each triangle is
// cut along the texture's edges into pieces whose coordinates lie within 0..1:
// - Repeat: one piece per whole or partial copy of the texture;
// - Clamp: outside 0..1 the edge texels stretch, as a clamp-to-edge texture would.
// All pieces go to the renderer in one call. Coordinates within 0..1 pass unchanged.
#include <SDL.h>

enum class TextureWrap { Clamp, Repeat };

// The engine's wrap mode: 1 repeats, anything else clamps.
inline TextureWrap textureWrapFromMode(int mode)
{
    return mode == 1 ? TextureWrap::Repeat : TextureWrap::Clamp;
}

// A draw that would need more pieces than this draws nothing and fails.
constexpr long kMaxTexturePieces = 16384;

// As SDL_RenderGeometry (indices may be null: consecutive vertices make triangles);
// returns 0 or SDL's error code.
int renderWrappedGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                          const int* indices, int indexCount, TextureWrap wrap);

// Corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right: triangles 0-1-2 and 1-3-2.
int renderWrappedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4], TextureWrap wrap);
