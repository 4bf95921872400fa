#version 330 core
// "lit" with the mesh's vertex colours: one mesh drawn in several colours with one material (the
// farm's growing trees: a brown trunk and a green crown).
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
uniform vec4 _BaseColor = vec4(1.0);
uniform sampler2D _BaseMap;
uniform vec3 lt_LightDirection;
uniform vec4 lt_LightColor;
uniform vec4 lt_AmbientColor;
out vec4 o_Color;
void main() {
    vec4 base = _BaseColor * v_Color * texture(_BaseMap, v_UV);
    float diffuse = max(dot(normalize(v_Normal), -normalize(lt_LightDirection)), 0.0);
    o_Color = vec4(base.rgb * (lt_AmbientColor.rgb + lt_LightColor.rgb * diffuse), base.a);
}
