// AMP account scripts and keys with wallycore: the Green service's key path from a gait
// path, the 2-of-2 witness script, the P2SH-P2WSH address with its SLIP-77 blinding key,
// the gait path of a registration key and login-message signatures.
import wally from 'wallycore';

const hex = (b) => Buffer.from(b).toString('hex');
const bytes = (h) => Buffer.from(h, 'hex');
const NETWORKS = {
  liquid: { id: wally.WALLY_NETWORK_LIQUID, blinded: 12, version: wally.BIP32_VER_MAIN_PUBLIC },
  liquid_testnet: { id: wally.WALLY_NETWORK_LIQUID_TESTNET, blinded: 23, version: wally.BIP32_VER_TEST_PUBLIC },
  elements_regtest: { id: wally.WALLY_NETWORK_LIQUID_REGTEST, blinded: 4, version: wally.BIP32_VER_TEST_PUBLIC },
};

function servicePath(gaitPath, subaccount) {
  const gait = bytes(gaitPath);
  const path = [3];
  for (let k = 0; k < gait.length; k += 2) path.push(gait.readUInt16BE(k));
  path.push(subaccount);
  return path;
}

export const ops = {
  amp_address: ({ service_pub, service_chain_code, gait_path, subaccount, user_xpub, pointer, master_blinding_key, network }) => {
    const net = NETWORKS[network];
    const root = wally.bip32_key_init(net.version, 0, 0, bytes(service_chain_code), bytes(service_pub), null, null, null);
    const service = wally.bip32_key_from_parent_path(root, [...servicePath(gait_path, subaccount), pointer],
      wally.BIP32_FLAG_KEY_PUBLIC);
    const user = wally.bip32_key_from_parent_path(wally.bip32_key_from_base58(user_xpub), [pointer], wally.BIP32_FLAG_KEY_PUBLIC);
    const keys = Buffer.concat([Buffer.from(wally.bip32_key_get_pub_key(service)), Buffer.from(wally.bip32_key_get_pub_key(user))]);
    const witnessScript = Buffer.from(wally.scriptpubkey_multisig_from_bytes(keys, 2, 0));
    const program = Buffer.from(wally.witness_program_from_bytes(witnessScript, wally.WALLY_SCRIPT_SHA256));
    const scriptPubKey = Buffer.from(wally.scriptpubkey_p2sh_from_bytes(program, wally.WALLY_SCRIPT_HASH160));
    const plain = wally.scriptpubkey_to_address(scriptPubKey, net.id);
    const blindingPriv = wally.asset_blinding_key_to_ec_private_key(bytes(master_blinding_key), scriptPubKey);
    const blindingPub = wally.ec_public_key_from_private_key(blindingPriv);
    return {
      witness_script: hex(witnessScript), script_pubkey: hex(scriptPubKey), address: plain,
      confidential_address: wally.confidential_addr_from_addr(plain, net.blinded, blindingPub),
      service_xpub_pub: hex(wally.bip32_key_get_pub_key(wally.bip32_key_from_parent_path(root,
        servicePath(gait_path, subaccount), wally.BIP32_FLAG_KEY_PUBLIC))),
    };
  },
  amp_gait_path: ({ chain_code, pub }) =>
    hex(wally.hmac_sha512(Buffer.from('GreenAddress.it HD wallet path'), Buffer.concat([bytes(chain_code), bytes(pub)]))),
  amp_verify_message: ({ xpub, path, message, der }) => {
    const key = wally.bip32_key_from_parent_path(wally.bip32_key_from_base58(xpub), path, wally.BIP32_FLAG_KEY_PUBLIC);
    const digest = wally.format_bitcoin_message(Buffer.from(message), wally.BITCOIN_MESSAGE_FLAG_HASH);
    try {
      wally.ec_sig_verify(wally.bip32_key_get_pub_key(key), digest, wally.EC_FLAG_ECDSA, wally.ec_sig_from_der(bytes(der)));
      return true;
    } catch {
      return false;
    }
  },
  amp_xpub: ({ mnemonic, path, testnet }) => {
    const seed = wally.bip39_mnemonic_to_seed512(mnemonic, null);
    const root = wally.bip32_key_from_seed(seed, testnet ? wally.BIP32_VER_TEST_PRIVATE : wally.BIP32_VER_MAIN_PRIVATE, 0);
    const key = path.length ? wally.bip32_key_from_parent_path(root, path, wally.BIP32_FLAG_KEY_PRIVATE) : root;
    return wally.bip32_key_to_base58(key, wally.BIP32_FLAG_KEY_PUBLIC);
  },
};
