// Output descriptors through wallycore's descriptor functions.
import wally from 'wallycore';

const hex = (b) => Buffer.from(b).toString('hex');
const NETWORKS = {
  liquid: wally.WALLY_NETWORK_LIQUID,
  liquid_testnet: wally.WALLY_NETWORK_LIQUID_TESTNET,
  elements_regtest: wally.WALLY_NETWORK_LIQUID_REGTEST,
};

function withDescriptor(text, network, fn) {
  const d = wally.descriptor_parse(text, null, NETWORKS[network ?? 'liquid'], 0);
  try {
    return fn(d);
  } finally {
    wally.descriptor_free(d);
  }
}

export const ops = {
  // Checksum and canonical text of a descriptor wallycore accepts.
  descriptor_info: ({ descriptor, network }) =>
    withDescriptor(descriptor, network, (d) => ({
      checksum: wally.descriptor_get_checksum(d, 0),
      canonical: wally.descriptor_canonicalize(d, 0),
      paths: wally.descriptor_get_num_paths(d),
    })),
  // scriptPubKey and address at (branch = multipath index, index = wildcard child).
  descriptor_derive: ({ descriptor, network, branch, index }) =>
    withDescriptor(descriptor, network, (d) => ({
      script: hex(wally.descriptor_to_script(d, 0, 0, 0, branch, index, 0)),
      address: wally.descriptor_to_address(d, 0, branch, index, 0),
    })),
  descriptor_valid: ({ descriptor, network }) => {
    try {
      withDescriptor(descriptor, network, () => null);
      return true;
    } catch {
      return false;
    }
  },
};
