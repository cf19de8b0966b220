import "../melee"

ReloadRing {
    value: view.Fill
}
